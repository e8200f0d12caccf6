// An up-down control: two small arrows that step a number kept in a box beside it.
#pragma once

#include <QWidget>

class QToolButton;

/// The arrows of an up-down control, stacked, beside the box they step. A click on the upper arrow
/// (or the Up key while the control has the focus) signals up(), the lower arrow (or the Down key)
/// down(); the screen changes its box's number. The arrows are "up" and "down" by object name.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};
