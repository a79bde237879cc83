// The page "介绍": the program's title, slogan and what it offers.
#pragma once

#include <QWidget>

namespace nwb::app {

class IntroPage final : public QWidget {
    Q_OBJECT

public:
    explicit IntroPage(QWidget* parent = nullptr);
};

}  // namespace nwb::app
