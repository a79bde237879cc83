// The mark of a listed name that sounds like a word a child would be teased for: the name's colour
// and a tooltip that says which word, for the generator's list and the naming modes' lists.
#pragma once

#include <QVariant>

#include <string_view>

namespace nwb::ui {

// For Qt::ForegroundRole a red (same tones) or amber (other tones, merged accents) brush, for
// Qt::ToolTipRole the reason ("谐音：读音同“无望”（wú wàng）"); an empty QVariant for a name that
// sounds like no listed word and for other roles. `name` is a full name without its score tag.
QVariant soundMark(std::string_view name, int role);

}  // namespace nwb::ui
