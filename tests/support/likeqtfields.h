#pragma once
// The set-up of the tests that hold the edit field to Qt's line edit: the
// same steps run on Qt's line edit (the oracle) and on three edit fields,
// one that Qt draws whatever the length, one that draws every text itself,
// and one as the application has it; after every step their states must be
// the same. Shared by tst_editfield_likeqt and its random and large-text
// companions.

#include "platform/editfield.h"
#include "store/textfunctions.h"
#include "support/editscript.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace likeqt {

// The page's cleaning of typed text (store/textfunctions).
inline QString cleaned(const QString& text)
{
    return GlobalModule::removeGarbageCharacters(text);
}

struct Fields {
    QLineEdit qt;
    platform::EditField laidOut;
    platform::EditField drawnHere;
    platform::EditField asShipped;
    QString stored[4];
    editscript::State last;   // Qt's line edit's, after the last step
    // Where the desktop has an X selection: each field starts a step from
    // what Qt's line edit left there, and with withXSelection what each one
    // leaves there is compared too.
    QString xSelection = QStringLiteral("«X selection»");
    bool withXSelection = false;

    std::vector<QLineEdit*> all() { return {&qt, &laidOut, &drawnHere, &asShipped}; }

    Fields(const QString& text, int caret, bool clean)
    {
        qt.setMaxLength(std::numeric_limits<int>::max());
        laidOut.setDrawnHereAbove(std::numeric_limits<int>::max());
        drawnHere.setDrawnHereAbove(-1);
        int k = 0;
        for (QLineEdit* e : all()) {
            e->resize(200, 24);
            if (clean)
                editscript::storeCleaned(e, &stored[k], cleaned);
            else
                QObject::connect(e, &QLineEdit::textChanged, e, [s = &stored[k]](const QString& t) { *s = t; });
            if (auto* f = qobject_cast<platform::EditField*>(e)) {
                f->setText(text);
                f->setCursorPosition(caret);
            } else {
                e->setText(text);
                e->setCursorPosition(caret);
            }
            stored[k] = e->text();
            e->show();
            ++k;
        }
        // Shown and drawn, as a field is before the user clicks in it.
        for (QLineEdit* e : all()) {
            QVERIFY(QTest::qWaitForWindowExposed(e));
            e->repaint();
        }
        last = editscript::stateOf(&qt, stored[0]);
    }

    // Runs one step on every field, each from the same clipboard, and
    // compares what each one is left with against Qt's line edit.
    void step(const QString& step, QString& clipboard)
    {
        const std::vector<editscript::State> states = runOnAll(step, clipboard);
        const editscript::State before = last;
        last = states[0];
        const char* names[] = {"Qt's", "laid out by Qt", "drawn by the field", "as shipped"};
        for (std::size_t j = 1; j < states.size(); ++j) {
            QVERIFY2(states[j] == states[0],
                     qPrintable(QStringLiteral("after \"%1\", the field %2 has\n   %3\n where Qt's line edit has\n   %4\n"
                                               " (before the step Qt's had %5)")
                                    .arg(step, names[j], editscript::describe(states[j]),
                                         editscript::describe(states[0]), editscript::describe(before))));
        }
        QCOMPARE(asShipped.drawsLongText(), asShipped.text().size() > platform::EditField::kLaidOutWholeUpTo);
    }

    // Runs one step on every field, each from the same clipboard and X
    // selection, and returns the states they are left in, Qt's first; the
    // clipboard and X selection then hold what Qt's line edit left there.
    std::vector<editscript::State> runOnAll(const QString& step, QString& clipboard)
    {
        std::vector<editscript::State> states;
        QClipboard* board = QApplication::clipboard();
        QString xSelectionAfter = xSelection;
        int k = 0;
        for (QLineEdit* e : all()) {
            board->setText(clipboard);
            if (board->supportsSelection())
                board->setText(xSelection, QClipboard::Selection);
            editscript::run(e, step);
            editscript::endQtsFaults(e);
            states.push_back(editscript::stateOf(e, stored[k], withXSelection));
            if (k == 0 && board->supportsSelection())
                xSelectionAfter = board->text(QClipboard::Selection);
            ++k;
        }
        clipboard = states[0].clipboard;
        xSelection = xSelectionAfter;
        return states;
    }
};

// A text of about length characters from the given words.
inline QString textOf(const QStringList& words, int length)
{
    QString text;
    for (int k = 0; text.size() < length; ++k)
        text += words.at(k % words.size()) + QLatin1Char(' ');
    return text.left(length);
}

inline const QStringList& plainWords()
{
    static const QStringList words = {QStringLiteral("alpha"), QStringLiteral("be"), QStringLiteral("Müller,"),
                                      QStringLiteral("delta"), QStringLiteral("x"), QStringLiteral("1,000.00")};
    return words;
}


// The largest difference in grey between two pictures of a field, each
// pixel taken with its eight neighbours, within the field's frame, with b's
// contents shifted by dx pixels.
inline int worstBlurredDifference(const QImage& a, const QImage& b, int dx)
{
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    const auto blurred = [](const QImage& image, int x, int y) {
        int sum = 0;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                sum += image.pixelColor(x + i, y + j).value();
        return sum / 9;
    };
    int worst = 0;
    for (int y = 1; y < ga.height() - 1; ++y)
        for (int x = 4; x < ga.width() - 4; ++x)
            worst = std::max(worst, std::abs(blurred(ga, x, y) - blurred(gb, x + dx, y)));
    return worst;
}


// Runs a script on all four, then undoes and redoes everything one step at
// a time, comparing after every step.
inline void runScript(const QString& text, int caret, bool clean, const QStringList& steps)
{
    Fields fields(text, caret, clean);
    QString clipboard = QStringLiteral("«clipboard»");
    for (const QString& step : steps) {
        fields.step(step, clipboard);
        if (QTest::currentTestFailed())
            return;
    }
    // Then everything undone and redone again, one step at a time.
    for (int k = 0; k < 40 && fields.qt.isUndoAvailable(); ++k) {
        fields.step(QStringLiteral("Ctrl+Z"), clipboard);
        if (QTest::currentTestFailed())
            return;
    }
    for (int k = 0; k < 40 && fields.qt.isRedoAvailable(); ++k) {
        fields.step(QStringLiteral("Ctrl+Shift+Z"), clipboard);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace likeqt
