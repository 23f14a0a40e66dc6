/*
 * Tests the job worker, CWorkingProgressDlgThread, without a window. It covers how progress counts
 * become thousandths and how those choose the job's display, how an AutoResetEvent collapses
 * signals, and how a cancel is consumed by a report. It also covers how RunJob runs the worker,
 * passes progress to a callback, and maps an operation's end, whether a result, a cancel or an
 * exception, to a ResultCode. Most tests swap in a Reporting operation to control exactly when a
 * report happens.
 */
#include "container/EncryptFile.h"
#include "flows/JobCodes.h"
#include "jobs/AutoResetEvent.h"
#include "jobs/CWorkingProgressDlgThread.h"
#include "jobs/JobDisplay.h"
#include "jobs/RunJob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

// Lets a throwing callable be a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// An operation that only reports; the plain files of the container are not needed here.
FileJobOperation Reporting(std::function<ResultCode(ProgressSink&)> body) {
    // The paths, password and ExistingOutput arguments are ignored; only the sink reaches the
    // body.
    return [body = std::move(body)](const std::string&, const std::string&, const std::string*,
                                    ProgressSink& sink, ExistingOutput) { return body(sink); };
}

} // namespace

class WorkerTest : public QObject {
    Q_OBJECT
private slots:
    void progressArithmetic_data();
    void progressArithmetic();
    void decryptionShowsInitialisingUntilNonZero_data();
    void decryptionShowsInitialisingUntilNonZero();
    void eventCollapsesSignals();
    void pendingCancelEndsNextReport();
    void runJobShowsProgressOfRunningJob();
    void runJobReturnsOnlyAfterCancelledWorkerFinished();
    void runJobRunsTheContainerOperation();
    void unknownOperationRunsNothing();
    void exceptionEndsTheJobWithItsResult_data();
    void exceptionEndsTheJobWithItsResult();
};

// thousandths is done*1000/total, truncated. It is 0 when total is 0 and capped at 1000 when done
// exceeds total.
void WorkerTest::progressArithmetic_data() {
    QTest::addColumn<quint32>("total");
    QTest::addColumn<quint32>("done");
    QTest::addColumn<int>("thousandths");
    QTest::newRow("nothing to do") << 0u << 0u << 0;
    QTest::newRow("total 0, done counted") << 0u << 7u << 0;
    QTest::newRow("done = total") << 1310700u << 1310700u << 1000;
    QTest::newRow("truncated, not rounded") << 3u << 2u << 666;
    // 3999999*1000/4000000000 is 0.99999975, which truncates to 0.
    QTest::newRow("below one thousandth") << 4000000000u << 3999999u << 0;
    // 0x7FFFFFFF*1000 overflows 32 bits, so the product must be formed wider; the result is
    // 2147483647000/4294967294, which is 500.
    QTest::newRow("past 2^31, half") << 0xFFFFFFFEu << 0x7FFFFFFFu << 500;
    // One short of total gives 1000 - 1000/0xFFFFFF08, just under 1000, which truncates to 999.
    QTest::newRow("past 2^31, nearly done") << 0xFFFFFF08u << 0xFFFFFF07u << 999;
    QTest::newRow("past 2^31, done") << 0xFFFFFF08u << 0xFFFFFF08u << 1000;
    QTest::newRow("done past total stays in range") << 1u << 0xFFFFFFFFu << 1000;
}

void WorkerTest::progressArithmetic() {
    QFETCH(quint32, total);
    QFETCH(quint32, done);
    QFETCH(int, thousandths);
    AutoResetEvent cancel;
    CWorkingProgressDlgThread worker(cancel, JobCode::JOB_ENCRYPT, "in", "out",
                                     SecretText::CopyOf("pw"));
    // 0 is the answer meaning that the job goes on.
    QCOMPARE(worker.ReportProgress(total, done), 0u);
    QCOMPARE(worker.Progress(), thousandths);
    QCOMPARE(worker.State(), JobCode::JOB_ENCRYPT);
    // Each report signals the progress event, and the state stays on the job's code.
    QVERIFY(worker.ProgressEvent().TryWait());
}

void WorkerTest::decryptionShowsInitialisingUntilNonZero_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("total");
    QTest::addColumn<quint32>("done");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("cancelEnabled");
    QTest::addColumn<bool>("showBar");
    QTest::newRow("decryption's first report")
        << int(JobCode::JOB_DECRYPT) << 0u << 0u << "Initialising.." << false << false;
    QTest::newRow("large file, under 1/1000") << int(JobCode::JOB_DECRYPT) << 4000000000u
                                              << 3999999u << "Initialising.." << false << false;
    // 4000000*1000/4000000000 is exactly 1, the first non-zero position, and that switches the
    // display to the decrypting status.
    QTest::newRow("first non-zero") << int(JobCode::JOB_DECRYPT) << 4000000000u << 4000000u
                                    << "Decrypting file.." << true << true;
    // Encryption shows its own status, Cancel and the bar from position 0.
    QTest::newRow("encryption before its first report")
        << int(JobCode::JOB_ENCRYPT) << 0u << 0u << "Encrypting file.." << true << true;
}

void WorkerTest::decryptionShowsInitialisingUntilNonZero() {
    QFETCH(int, mode);
    QFETCH(quint32, total);
    QFETCH(quint32, done);
    const JobDisplay display =
        JobDisplayFor(static_cast<JobCode>(mode), ProgressThousandths(total, done), "/tmp/out");
    QTEST(QString::fromStdString(display.status), "status");
    QTEST(display.cancelEnabled, "cancelEnabled");
    QTEST(display.showBar, "showBar");
    QCOMPARE(display.position, ProgressThousandths(total, done));
    // The path is short, so it is shown unshortened.
    QCOMPARE(display.fileName, QStringLiteral("/tmp/out"));
}

void WorkerTest::eventCollapsesSignals() {
    AutoResetEvent event;
    QVERIFY(!event.TryWait());
    // Two Sets before any wait leave only one signal.
    event.Set();
    event.Set();
    QVERIFY(event.TryWait());
    QVERIFY(!event.TryWait());
}

void WorkerTest::pendingCancelEndsNextReport() {
    AutoResetEvent cancel;
    CWorkingProgressDlgThread worker(cancel, JobCode::JOB_DECRYPT, "in.qmx", "in",
                                     SecretText::CopyOf("pw"));
    // The cancel is pending before the first report.
    cancel.Set();
    QCOMPARE(worker.ReportProgress(0, 0), RC_CANCELLED);
    QCOMPARE(worker.State(), JobCode::JOB_DONE);
    QCOMPARE(worker.Result(), RC_CANCELLED);
    // The progress event is signalled even for the cancelling report, so a waiting interface wakes
    // and sees JOB_DONE.
    QVERIFY(worker.ProgressEvent().TryWait());
    // Consumed: the cancel does not reach a later report.
    QCOMPARE(worker.ReportProgress(10, 5), 0u);
}

void WorkerTest::runJobShowsProgressOfRunningJob() {
    AutoResetEvent cancel;
    AutoResetEvent shown;
    std::vector<int> seen;
    CWorkingProgressDlgThread worker(cancel, JobCode::JOB_ENCRYPT, "in", "out",
                                     SecretText::CopyOf("pw"), ExistingOutput::Keep,
                                     Reporting([&](ProgressSink& sink) {
                                         // 25 of 100 gives 250 thousandths.
                                         const auto answer = sink.ReportProgress(100, 25);
                                         // Holds the job open until the callback has run, so the
                                         // progress is seen while the job is still running and not
                                         // lost to its end.
                                         shown.Wait();
                                         return answer;
                                     }));
    // The callback runs on the calling thread, once per progress event.
    const ResultCode result = RunJob(worker, [&](int progress) {
        seen.push_back(progress);
        shown.Set();
    });
    QCOMPARE(result, RC_OK);
    QCOMPARE(seen, std::vector<int>{250});
    QVERIFY(worker.HasFinished());
}

void WorkerTest::runJobReturnsOnlyAfterCancelledWorkerFinished() {
    AutoResetEvent cancel;
    AutoResetEvent released;
    QObject context;
    std::atomic<bool> cleanedUp{false};
    CWorkingProgressDlgThread worker(
        cancel, JobCode::JOB_ENCRYPT, "in", "out", SecretText::CopyOf("pw"), ExistingOutput::Keep,
        Reporting([&](ProgressSink& sink) {
            // The cancel is already set, so this report answers RC_CANCELLED and the callback must
            // not run.
            const auto answer = sink.ReportProgress(100, 25);
            // Cleaning up needs the interface's event loop.
            QMetaObject::invokeMethod(
                &context, [&] { released.Set(); }, Qt::QueuedConnection);
            // Returns only if RunJob keeps processing the calling thread's events while it waits
            // for the worker.
            released.Wait();
            cleanedUp = true;
            return answer;
        }));
    // Frees the worker should RunJob ever return too early, so the test fails, not hangs.
    struct Release {
        AutoResetEvent& event;
        ~Release() { event.Set(); }
    } release{released};
    cancel.Set();
    QCOMPARE(RunJob(worker, [](int) { QFAIL("no progress after a cancel"); }), RC_CANCELLED);
    // Set only after the wait, so this proves RunJob waited for the worker to finish.
    QVERIFY(cleanedUp);
    QVERIFY(worker.HasFinished());
}

void WorkerTest::runJobRunsTheContainerOperation() {
    QTemporaryDir folder;
    const std::string source = folder.filePath("plain.txt").toStdString();
    QFile file(QString::fromStdString(source));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a few plain bytes");
    file.close();
    AutoResetEvent cancel;
    // No operation is passed, so the real encryption runs and writes the output file.
    CWorkingProgressDlgThread worker(cancel, JobCode::JOB_ENCRYPT, source, source + ".qmx",
                                     SecretText::CopyOf("pw"));
    QCOMPARE(RunJob(worker, {}), RC_OK);
    QVERIFY(QFile::exists(QString::fromStdString(source + ".qmx")));
}

void WorkerTest::unknownOperationRunsNothing() {
    AutoResetEvent cancel;
    // This code selects no operation.
    CWorkingProgressDlgThread worker(cancel, static_cast<JobCode>(7), "in", "out",
                                     SecretText::CopyOf("pw"));
    QCOMPARE(RunJob(worker, {}), RC_BAD_ARGUMENT);
    QCOMPARE(worker.State(), JobCode::JOB_DONE);
}

void WorkerTest::exceptionEndsTheJobWithItsResult_data() {
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<ResultCode>("result");
    QTest::newRow("memory exhausted")
        << std::function<void()>([] { throw std::bad_alloc(); }) << RC_NO_MEMORY;
    QTest::newRow("any other failure")
        << std::function<void()>([] { throw std::runtime_error("broken"); }) << RC_FAILED;
}

void WorkerTest::exceptionEndsTheJobWithItsResult() {
    QFETCH(std::function<void()>, fail);
    AutoResetEvent cancel;
    CWorkingProgressDlgThread worker(cancel, JobCode::JOB_ENCRYPT, "in", "out",
                                     SecretText::CopyOf("pw"), ExistingOutput::Keep,
                                     Reporting([&](ProgressSink& sink) -> ResultCode {
                                         (void)sink.ReportProgress(100, 25);
                                         // Throws after one report, so the exception happens
                                         // mid-job; the return below is never reached.
                                         fail();
                                         return RC_OK;
                                     }));
    // bad_alloc maps to RC_NO_MEMORY and any other exception to RC_FAILED.
    QTEST(RunJob(worker, {}), "result");
    QCOMPARE(worker.State(), JobCode::JOB_DONE);
    QVERIFY(worker.HasFinished());
}

QTEST_MAIN(WorkerTest)
#include "worker_test.moc"
