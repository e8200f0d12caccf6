// Small rules of the entry screen's controls.
#include "EntrySupport.h"

#include "Fit.h"
#include "Formats.h"
#include "Kit.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace entrysupport {

QPlainTextEdit* framedBox(QWidget* parent, QVBoxLayout* layout, const QString& caption, const QString& name) {
    QGroupBox* frame = ui::kit::frame(parent, QString(), caption);
    auto* inner = new QVBoxLayout(frame);
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(name);
    box->setReadOnly(true);
    inner->addWidget(box);
    layout->addWidget(frame, 1);
    return box;
}

void selectIndex(QComboBox* box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1); }

void setPicker(QDateTimeEdit* picker, const QDateTime& value) {
    picker->setDateTime(value.isValid() ? value : QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

void setPickerTime(QDateTimeEdit* picker, const QString& time) {
    const QTime t = QTime::fromString(time.trimmed(), QStringLiteral("HH:mm:ss"));
    if (t.isValid()) picker->setDateTime(QDateTime(picker->date(), t));
}

QString plainAmount(Money m) {
    QString s = QString::number(m.toDouble(), 'f', 2);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

Money cellValue(const QString& text) {
    QString number;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isDigit())
            number += ch;
        else if (ch == QLatin1Char(',') && !point && i > 0 && text[i - 1].isDigit() && i + 1 < text.size() &&
                 text[i + 1].isDigit())
            continue;  // a thousands separator: "1,500.00" is 1500
        else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += ch;
        } else
            break;
    }
    return Money::fromText(number);
}

Money proposedPhilHealthFee(int caseIndex, Money actual, double days) {
    const CaseTypeFeeRate& rate = kCaseTypeFeeRates[caseIndex >= 0 && caseIndex < 3 ? caseIndex : 3];
    const Money byDays = Money::fromDouble(days * rate.perDay.toDouble());
    const Money share = byDays > actual ? actual : byDays;
    return share > rate.ceiling ? rate.ceiling : share;
}

EntryScreenFrame layOutEntryScreen(QWidget* screen, const QString& name) {
    screen->setObjectName(name);
    screen->setWindowTitle(QStringLiteral("Medicare Data Entry"));
    ui::resizeWithinScreen(screen, QSize(twips::toPixels(14600), twips::toPixels(10400)));
    auto* layout = new QVBoxLayout(screen);
    EntryScreenFrame f{new QWidget(screen), new QTabWidget(screen), new QWidget(screen)};
    f.tabs->setObjectName(QStringLiteral("stMed"));
    layout->addWidget(f.top);
    layout->addWidget(f.tabs, 1);
    layout->addWidget(f.bottom);
    return f;
}

}  // namespace entrysupport
