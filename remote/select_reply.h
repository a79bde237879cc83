// Select replies of the remote data service: a first piece that is no value, then one piece per
// row, each after the separator "々☆". Replies are read and written here as UTF-8: the service
// sends them in GBK, and RemoteService converts a reply before it is split (a GBK trail byte may
// look like part of the separator's bytes; in UTF-8 no character is found across two others).
// Plain functions of their arguments: callable from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb::remote {

// "々☆" (UTF-8).
const std::string& replySeparator();

// The reply split at every `separator`, the first piece included; an empty text gives one empty
// piece.
std::vector<std::string> replyPieces(std::string_view reply, std::string_view separator);

// The row values of a reply: every piece after the first, except an empty last piece (a reply
// that ends with the separator). A reply without a separator has none.
std::vector<std::string> replyValues(std::string_view reply, std::string_view separator);

// A reply as the service writes it: `first`, then the separator and each value. A separator inside
// a value is written with a blank between its two characters ("々 ☆"), so that it cannot split
// the value into two rows.
std::string makeReply(std::string_view first, const std::vector<std::string>& values);

// The row values of a select reply whose first piece is the number of rows (as makeReply writes
// it; a last value that is empty leaves the reply ending with the separator). Fails, saying why,
// when the first piece is no whole number ("-1": the service cannot answer) or does not match
// the rows that follow, so that no row is taken for another.
Result<std::vector<std::string>> countedReplyValues(std::string_view reply);

}  // namespace nwb::remote
