// A screen of 60 public members, 31 its own and 29 its own base gives it (not the base's constructor nor
// the member the screen redeclares): refused. Nested types and protected members do not count.
#pragma once

#include "ScreenHost.h"

#include <QString>

class QLabel;

class WideBase : public ui::Screen {
public:
    explicit WideBase(QWidget* parent = nullptr);
    void b01();
    void b02();
    void b03();
    void b04();
    void b05();
    void b06();
    void b07();
    void b08();
    void b09();
    void b10();
    // the screen redeclares this one: it counts once
    virtual void shared();
    QLabel *l11, *l12, *l13;
    QString s14 = QStringLiteral("a, b");
    int i15 = 0;
    bool f16 = false;
    void b17() {
        if (f16) return;
    }
    void b18(int a, int b);
    void b19();
    void b20();
    void b21();
    void b22();
    void b23();
    void b24();
    void b25();
    void b26();
    void b27();
    void b28();
    void b29();

protected:
    void hidden();
};

class Wide : public WideBase {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
public:
    explicit Wide(QWidget* parent = nullptr);
    QString Name() const { return name_; }
    void shared() override;
    void w04();
    void w05();
    void w06();
    void w07();
    void w08();
    void w09();
    void w10();
    void w11();
    void w12();
    void w13();
    void w14();
    void w15();
    void w16();
    void w17();
    void w18();
    void w19();
    void w20();
    void w21();
    void w22();
    void w23();
    void w24();
    void w25();
    void w26();
    void w27();
    void w28();
    void w29();
    struct Nested {
        int notCounted = 0;
        void notCountedEither();
    };

public slots:
    void w30();
    void w31();

private:
    QString name_;
};
