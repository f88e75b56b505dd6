// The program itself, run the way a user runs its batch mode.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/process.h"
#include "common/textfile.h"
#include "mecora/document/tests/absurd_documents.h"

using testing_support::pdfPageCount;
using testing_support::runProgram;

// An empty file passed as the design must print to a one-page PDF with exit code 0 and nothing on
// standard error.
TEST(MecoraProgram, PrintsADocumentIntoAOnePagePdf)
{
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("empty"));
    QFile(design).open(QIODevice::WriteOnly);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // MECORA_PROGRAM is the path of the program under test; runProgram collects its exit code and
    // both output streams.
    const auto run = runProgram(MECORA_PROGRAM, {"--pdf", design.toStdString(), pdf.toStdString()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(bytes.toStdString()), 1);
}

TEST(MecoraProgram, PdfOfAFileThatCannotBeOpenedFails)
{
    QTemporaryDir dir;
    const QString unknown = dir.filePath(QStringLiteral("unknown"));
    QFile f(unknown);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split after "\x03" because a hex escape takes every hex digit that follows,
    // and "2" would join it; the length counts every byte.
    f.write(QByteArray("\x05KMKey\x03"
                       "2.0",
                       10));
    f.close();
    // Each case pairs a file with a fragment of the error it must produce; both must exit with 2
    // and leave no PDF behind.
    const struct {
        std::string file;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing")).toStdString(), "文件不存在或不能读取"},
        {unknown.toStdString(), "不是已知版本的 Mecora 设计文件"},
    };
    for (const auto& c : cases) {
        const std::string pdf = dir.filePath(QStringLiteral("out.pdf")).toStdString();
        const auto run = runProgram(MECORA_PROGRAM, {"--pdf", c.file, pdf});
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    }
}

TEST(MecoraProgram, GrabOfAFileThatCannotBeOpenedSaysSoOnStandardErrorAndEnds)
{
    // Nobody sees the screen while a picture is taken: the open-failure message goes to
    // standard error instead of a message box that would wait forever.
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x05KMKey\x03"
                       "1.0"
                       "\x01\x02",
                       12));
    f.close();
    // QProcess is used directly so the offscreen platform can be set in the environment and the
    // run can be killed after a timeout.
    QProcess mecora;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mecora.setProcessEnvironment(environment);
    mecora.start(QStringLiteral(MECORA_PROGRAM),
                 {QStringLiteral("--grab"), dir.filePath(QStringLiteral("m.png")), damaged});
    // After 30 s the process is killed so a hang fails the test instead of outliving it.
    const bool ended = mecora.waitForFinished(30000);
    if (!ended)
        mecora.kill();
    ASSERT_TRUE(ended) << "mecora --grab waits on a window";
    // --grab exits with 1 on a file that cannot be opened, where --report and --pdf exit with 2.
    EXPECT_EQ(mecora.exitCode(), 1);
    const QString err = QString::fromUtf8(mecora.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("文件已损坏或不完整"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("m.png"))));
}

// Finite numbers no design has, which would print as hundreds of digits or "inf".
TEST(MecoraProgram, DocumentsWithAbsurdNumbersAreRefusedAsDamaged)
{
    QTemporaryDir dir;
    // Each damaged document is written whole, then must be refused both by --report and by --pdf.
    for (const absurd::Damaged& c : absurd::damagedDocuments()) {
        const std::string path = dir.filePath(QString::fromUtf8(c.what)).toStdString();
        ASSERT_TRUE(common::writeFileAtomically(path, c.bytes));
        // Standard error must be exactly this line, with the full path inside the quotes and a
        // trailing newline.
        const std::string says = "无法打开文档“" + path + "”：文件已损坏或不完整。\n";
        const auto report = runProgram(MECORA_PROGRAM, {"--report", path});
        EXPECT_EQ(report.exitCode, 2) << c.what;
        EXPECT_EQ(report.out, "") << c.what;
        EXPECT_EQ(report.err, says) << c.what;
        const std::string pdf = path + ".pdf";
        const auto printed = runProgram(MECORA_PROGRAM, {"--pdf", path, pdf});
        EXPECT_EQ(printed.exitCode, 2) << c.what;
        EXPECT_EQ(printed.err, says) << c.what;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << c.what;
    }
}

// --help prints the usage to standard output and exits with 0; --pdf with one argument prints it
// to standard error and exits with 1.
TEST(MecoraProgram, HelpAndWrongUseShowTheUsage)
{
    const auto help = runProgram(MECORA_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("mecora --pdf 文件 输出.pdf"), std::string::npos);
    const auto wrong = runProgram(MECORA_PROGRAM, {"--pdf", "only-one"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("mecora --pdf"), std::string::npos);
}
