// The platform seams the store and every window rely on: scripted dialogs,
// the cursor guards, the event pump and the clock.

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/eventpump.h"
#include "platform/scripteddialogs.h"

#include <QTest>

class TestSeams : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scriptedDialogsAnswerInOrderAndRecord();
    void unscriptedQuestionTakesTheCancelButton();
    void scriptedDialogsRestoreThePreviousOnes();
    void cursorGuardsRestoreOnEveryPath();
    void eventPumpHoldsAndPumpsByTime();
    void clockCanBeSetAndRestored();
};

// The ScriptedDialogs object on the stack is what platform::dialogs() and platform::showMessage
// reach while it lives. Its answers are used in the order they were queued: first the one given by
// button text, then the one given by index. The file choices are likewise used in order, one for
// each open or save request.
void TestSeams::scriptedDialogsAnswerInOrderAndRecord()
{
    platform::ScriptedDialogs dialogs;
    platform::Question q;
    q.message = "Save?";
    q.buttons = {"Save", "Don't Save", "Cancel"};
    q.cancelButton = 2;
    dialogs.answer("Don't Save");
    dialogs.answerIndex(0);
    dialogs.chooseFile("/tmp/a.kvd");
    dialogs.chooseFile(QString());
    // "Don't Save" is matched against q.buttons by its text, which gives index 1; the next ask
    // takes the scripted index 0 as it stands.
    QCOMPARE(platform::dialogs().ask(q), 1);
    QCOMPARE(platform::dialogs().ask(q), 0);
    platform::showMessage("Hello");
    platform::showMessage("It failed", "The folder is not writable.");
    platform::FileRequest save;
    save.suggestedName = "Untitled 2.kvd";
    QCOMPARE(platform::dialogs().saveFile(save), QString("/tmp/a.kvd"));
    QCOMPARE(platform::dialogs().openFile({}), QString());
    QCOMPARE(dialogs.messages(), (QStringList{"Hello", "It failed"}));
    // A message shown without details records an empty string, so the two lists stay aligned entry
    // for entry.
    QCOMPARE(dialogs.details(), (QStringList{"", "The folder is not writable."}));
    QCOMPARE(dialogs.questions(), (QStringList{"Save?", "Save?"}));
    // Six records, in call order: two questions, two messages, the save and the open. That puts
    // the save request at index 4, still carrying its suggested name.
    QCOMPARE(dialogs.records().size(), 6);
    QCOMPARE(dialogs.records()[4].file.suggestedName, QString("Untitled 2.kvd"));
    // Every call had a scripted answer waiting, so none is counted as unexpected.
    QCOMPARE(dialogs.unexpected, 0);
}

// Without a script, ask returns the question's cancelButton, here 1. A scripted text that names no
// button falls back to the same index, and an unscripted openFile returns an empty path. Each of
// these three calls adds one to unexpected.
void TestSeams::unscriptedQuestionTakesTheCancelButton()
{
    platform::ScriptedDialogs dialogs;
    platform::Question q;
    q.buttons = {"OK", "Cancel"};
    q.cancelButton = 1;
    QCOMPARE(platform::dialogs().ask(q), 1);
    dialogs.answer("No such button");
    QCOMPARE(platform::dialogs().ask(q), 1);
    QCOMPARE(platform::dialogs().openFile({}), QString());
    QCOMPARE(dialogs.unexpected, 3);
}

// A nested ScriptedDialogs takes over while it lives. When it is destroyed, the outer one is
// current again, and the inner one's messages never reach the outer one's list.
void TestSeams::scriptedDialogsRestoreThePreviousOnes()
{
    platform::ScriptedDialogs outer;
    {
        platform::ScriptedDialogs inner;
        platform::showMessage("inner");
        QCOMPARE(inner.messages(), QStringList{"inner"});
    }
    platform::showMessage("outer");
    QCOMPARE(outer.messages(), QStringList{"outer"});
}

// The guards must restore their state even when the scope is left by an exception: the throw
// unwinds both an AutomaticBusyCursorOff and a BusyCursor after show() has been called.
void TestSeams::cursorGuardsRestoreOnEveryPath()
{
    QVERIFY(platform::Cursor::automaticBusyCursor());
    QVERIFY(!platform::Cursor::busy());
    try {
        platform::AutomaticBusyCursorOff off;
        // Constructed with false, the guard shows nothing until show() is called.
        platform::BusyCursor busy(false);
        {
            platform::AutomaticBusyCursorOff nested;
            QVERIFY(!platform::Cursor::automaticBusyCursor());
        }
        QVERIFY(!platform::Cursor::automaticBusyCursor()); // the outer guard still holds
        QVERIFY(!platform::Cursor::busy());
        busy.show();
        QVERIFY(platform::Cursor::busy());
        throw 1;
    } catch (int) {
    }
    QVERIFY(platform::Cursor::automaticBusyCursor());
    QVERIFY(!platform::Cursor::busy());
}

void TestSeams::eventPumpHoldsAndPumpsByTime()
{
    std::int64_t now = 1000000;
    // The lambdas capture the locals now and pumps by reference. That is why both hooks are reset
    // at the end, before those locals go out of scope.
    platform::Clock::setMicrosecondsForTesting([&now] { return now; });
    int pumps = 0;
    platform::EventPump::setPumpForTesting([&pumps] { ++pumps; });

    // pumpOnce pumps without looking at the clock.
    platform::EventPump::pumpOnce();
    QCOMPARE(pumps, 1);
    now += 10000;
    platform::EventPump::pumpIfDue(); // 10 ms after the last pump: not yet
    QCOMPARE(pumps, 1);
    // 35 ms have now passed since the last pump, so the pump is due.
    now += 25000;
    platform::EventPump::pumpIfDue();
    QCOMPARE(pumps, 2);
    {
        // While a Hold lives, neither pumpOnce nor pumpIfDue pumps, even though 135 ms have passed
        // since the last pump.
        platform::EventPump::Hold hold;
        now += 100000;
        platform::EventPump::pumpOnce();
        platform::EventPump::pumpIfDue();
        QCOMPARE(pumps, 2);
    }
    // With the Hold released, the elapsed time is still over the interval, so the first pumpIfDue
    // after it pumps at once.
    platform::EventPump::pumpIfDue();
    QCOMPARE(pumps, 3);

    platform::EventPump::setPumpForTesting(nullptr);
    platform::Clock::setMicrosecondsForTesting(nullptr);
}

void TestSeams::clockCanBeSetAndRestored()
{
    const QDateTime fixed(QDate(2024, 2, 29), QTime(23, 59, 30));
    // The override fixes now() until a null function restores the system time.
    platform::Clock::setNowForTesting([fixed] { return fixed; });
    QCOMPARE(platform::Clock::now(), fixed);
    platform::Clock::setNowForTesting(nullptr);
    // Five seconds allows for a slow test machine.
    QVERIFY(qAbs(platform::Clock::now().secsTo(QDateTime::currentDateTime())) < 5);
    const std::int64_t a = platform::Clock::microseconds();
    const std::int64_t b = platform::Clock::microseconds();
    // Two readings in a row never go backwards.
    QVERIFY(b >= a);
}

// The test needs no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestSeams)
#include "tst_seams.moc"
