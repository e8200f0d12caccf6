// The report dialogs' animation control: a small picture that turns while the report is made.
#pragma once

#include <QTimer>
#include <QWidget>

/// `Animation1` of the report dialogs: still at its first picture, turning while a report is made
/// (play() before the report's statements, stop() once its viewer has closed). Drawn by the program; it
/// plays no file.
class ReportAnimation : public QWidget {
    Q_OBJECT
public:
    explicit ReportAnimation(QWidget* parent = nullptr);

    void play();
    /// Back at the first picture.
    void stop();
    bool isPlaying() const { return timer_.isActive(); }
    /// The picture shown, 0 to kFrames - 1.
    int frame() const { return frame_; }
    static constexpr int kFrames = 8;

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer timer_;
    int frame_ = 0;
};

/// Plays an animation for the length of a scope (the report being made), also when it ends by an error.
class PlayingAnimation {
public:
    explicit PlayingAnimation(ReportAnimation* a) : a_(a) {
        if (a_) a_->play();
    }
    ~PlayingAnimation() {
        if (a_) a_->stop();
    }
    PlayingAnimation(const PlayingAnimation&) = delete;
    PlayingAnimation& operator=(const PlayingAnimation&) = delete;

private:
    ReportAnimation* a_;
};
