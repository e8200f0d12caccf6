// A small screen that leaves controls public, its own and one its base gives it: refused for them.
// A text constant and the controls of its private part are not controls it shows.
#pragma once

#include "ScreenHost.h"

#include <array>

class QLabel;
class QPushButton;

class OpenBase : public ui::Screen {
public:
    explicit OpenBase(QWidget* parent = nullptr);
    QPushButton* cmdBase = nullptr;
};

class Open : public OpenBase {
public:
    static constexpr const char* kTitle = "Open";
    explicit Open(QWidget* parent = nullptr);
    void load(const char* name);
    std::array<QLabel*, 2> lblShown{};

private:
    QPushButton* cmdHidden = nullptr;
};
