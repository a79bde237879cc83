// A short line on a page whose feature is not built yet, so the page is not simply blank.
#pragma once

class QWidget;

namespace nwb::app {

// Puts the line "此功能正在制作中，敬请期待。" (object name 标签即将推出) in the middle of `page`.
// The line removes itself as soon as another widget is placed on the page, so the code that
// builds the page later needs to know nothing about it. The page must have no layout yet.
void showComingSoon(QWidget& page);

}  // namespace nwb::app
