// The main window: the hub from which every screen of the program opens.
#pragma once

#include <QMainWindow>

class QLabel;

/// The program's main window. Closing it asks for confirmation and ends the program.
class frmMedicare : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(QString IdNum READ idNum WRITE setIdNum)
public:
    explicit frmMedicare(QWidget* parent = nullptr);

    QString idNum() const;
    void setIdNum(const QString& v);

    /// The Lock command: the stand-by window until somebody logs in, then the user's name,
    /// the server date and the re-validation switch again.
    void mnuLock_Click();
    void showUser();

    QLabel* panel1;
    QLabel* panel2;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

namespace mainwindow {
/// Registers the main window and its start-up hooks.
void registerScreens();
}  // namespace mainwindow
