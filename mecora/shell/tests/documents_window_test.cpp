// Documents through the windows: new window, close, save, open, recent files, the save
// question after a change, and files that are refused.

#include <QFile>
#include <QMenu>

#include "common/textfile.h"
#include "shell_fixture.h"

namespace {

// Gives "<missing>" rather than empty bytes for an unreadable file, so a check for an empty file
// cannot pass on a file that was never written.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An ASSERT in a void helper ends only this helper, not the calling test. The result of write is
// not checked.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST_F(ShellTest, NewWindowShowsTheSameDocumentAndClosingOneKeepsIt)
{
    start();
    mecora::OpenDocument* doc = activeDocument();
    ASSERT_TRUE(frame().route(mecora::kWindowNew));
    settle();
    ASSERT_EQ(windows().size(), 2);
    // Two views of one document, not two documents.
    EXPECT_EQ(doc->views().size(), 2);
    QStringList titles;
    for (QMdiSubWindow* w : windows())
        titles << w->windowTitle();
    // Sorted because the window order is not fixed. With two views the titles carry ":1" and ":2",
    // and the plain title returns once one closes.
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Mecora1:1", "Mecora1:2"}));

    finishKeyDesign(doc->doc());  // changed, but another window still shows it: no question
    windows().at(1)->close();
    settle();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("Mecora1"));
    EXPECT_EQ(activeDocument(), doc);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(ShellTest, NewDocumentSavedAtOnceIsAnEmptyFileThatReopensEmpty)
{
    start();
    const QString path = file("empty design");
    script.answerFile(path);
    ASSERT_TRUE(frame().route(mecora::kFileSave));  // 保存 without a file asks for a name
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("另存为"));
    EXPECT_TRUE(script.fileDialogs[0].defaultSuffix.isEmpty());
    // A new document has neither mode flag set, so CMecoraDoc::store writes nothing and the saved
    // file has zero bytes.
    EXPECT_EQ(contentOf(path), QByteArray());
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("empty design"));

    frame().route(mecora::kFileClose);
    settle();
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    settle();
    EXPECT_EQ(activeDocument()->doc().design(), mecora::ShownDesign::None);
    EXPECT_TRUE(script.messages.empty());

    // The same file again only brings its window forward.
    frame().route(mecora::kFileNew);
    settle();
    mecora::OpenDocument* again = app->OpenDocumentFile(path);
    settle();
    // The document from kFileNew plus the reopened one. The second OpenDocumentFile returned the
    // existing document instead of adding a third.
    EXPECT_EQ(app->documents().size(), 2u);
    EXPECT_EQ(activeDocument(), again);
    EXPECT_EQ(again->title(), QStringLiteral("empty design"));
}

TEST_F(ShellTest, ClosingAChangedDocumentAsksWhetherToSave)
{
    start();
    finishKeyDesign(activeDocument()->doc());

    // Answers are queued before the action that asks, and they are taken in order.
    script.answerMessage(tk::Reply::Cancel);
    frame().route(mecora::kFileClose);
    settle();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("是否保存对“Mecora1”的更改？"));
    EXPECT_EQ(script.messages[0].buttons, tk::Buttons::YesNoCancel);
    EXPECT_EQ(windows().size(), 1);  // cancelled: still open

    const QString path = file("key design");
    script.answerMessage(tk::Reply::Yes);
    script.answerFile(path);
    windows().at(0)->close();  // the window's own close button asks the same
    settle();
    EXPECT_EQ(windows().size(), 0);
    // The tag and version, each after a byte holding its length (5 for KMKey, 3 for 1.0). The
    // literal is split so that the hex escape \x03 does not absorb the following "1".
    EXPECT_TRUE(contentOf(path).startsWith(QByteArray("\x05KMKey\x03"
                                                      "1.0")));

    // Opened again it is unchanged: closing asks nothing.
    ASSERT_NE(app->OpenDocumentFile(path), nullptr);
    EXPECT_EQ(activeDocument()->doc().design(), mecora::ShownDesign::Key);
    frame().route(mecora::kFileClose);
    settle();
    // Only the earlier Cancel and Yes questions: reopening and closing the unchanged document
    // added none.
    EXPECT_EQ(script.messages.size(), 2u);
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(u'\n').toStdString();
}

TEST_F(ShellTest, ExitAsksForEveryChangedDocumentAndCanBeCancelled)
{
    start();
    finishKeyDesign(activeDocument()->doc());
    script.answerMessage(tk::Reply::Cancel);
    frame().route(mecora::kAppExit);
    settle();
    EXPECT_EQ(app->documents().size(), 1u);
    EXPECT_TRUE(frame().isVisible());

    script.answerMessage(tk::Reply::No);  // discard
    frame().route(mecora::kAppExit);
    settle();
    EXPECT_TRUE(app->documents().empty());
    EXPECT_FALSE(frame().isVisible());
    EXPECT_EQ(script.messages.size(), 2u);
}

TEST_F(ShellTest, RefusedFilesOpenNothingAndSaveFailuresKeepTheDocumentChanged)
{
    start();
    const QString unknown = file("future version");
    // An explicit length of 10 = 1 + 5 + 1 + 3 bytes of header, then 430 zero bytes, for 440 in
    // all. Version 1.1 is unknown, so the file is refused before its body is read.
    writeFile(unknown, QByteArray("\x05KMKey\x03"
                                  "1.1",
                                  10) +
                           QByteArray(430, '\0'));
    const QString cut = file("cut short");
    // Ends right after a valid header, so reading the key body runs off the end and the file
    // counts as damaged.
    writeFile(cut, QByteArray("\x05KMKey\x03"
                              "1.0",
                              10));

    EXPECT_EQ(app->OpenDocumentFile(unknown), nullptr);
    EXPECT_EQ(app->OpenDocumentFile(cut), nullptr);
    EXPECT_EQ(app->documents().size(), 1u);
    ASSERT_EQ(script.messages.size(), 2u);
    EXPECT_TRUE(script.messages[0].text.contains(QStringLiteral("不是已知版本的 Mecora 设计文件")));
    EXPECT_TRUE(script.messages[1].text.contains(QStringLiteral("已损坏或不完整")));
    // The refused file keeps all 440 bytes: refusing it wrote nothing back.
    EXPECT_EQ(contentOf(unknown).size(), 440);  // untouched

    finishKeyDesign(activeDocument()->doc());
    // The folder does not exist, so the save fails even though the route itself succeeds.
    script.answerFile(file("no such folder/design"));
    EXPECT_TRUE(frame().route(mecora::kFileSaveAs));
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_TRUE(script.messages[2].text.startsWith(QStringLiteral("无法保存文档")));
    EXPECT_TRUE(activeDocument()->doc().IsModified());
    // A failed Save As leaves the document without a path as well as still changed.
    EXPECT_TRUE(activeDocument()->path().isEmpty());
}

TEST_F(ShellTest, RecentFilesAreKeptInTheSettingsStore)
{
    start();
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        paths << file(name);
        // Empty files open as empty documents, which is enough to enter them in the recent list.
        writeFile(paths.last(), {});
        ASSERT_NE(app->OpenDocumentFile(paths.last()), nullptr);
    }
    // The four newest, newest first.
    EXPECT_EQ(app->recentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    // kRecentFileFirst is entry &1, and kRecentFileFirst + 3 is the fourth and last.
    EXPECT_EQ(frame().action(mecora::kRecentFileFirst)->text(), QStringLiteral("&1 ") + paths[4]);
    EXPECT_TRUE(frame().action(mecora::kRecentFileFirst + 3)->isVisible());
    // The app is destroyed before the settings store is read, so the values checked are the ones
    // it left behind.
    app.reset();
    settle();

    QSettings store(QString::fromLatin1(CMecoraApp::kSettingsOrganization),
                    QString::fromLatin1(CMecoraApp::kSettingsApplication));
    EXPECT_EQ(store.value(QStringLiteral("Recent File List/File1")).toString(), paths[4]);
    EXPECT_EQ(store.value(QStringLiteral("Settings/PreviewPages")).toInt(), 1);

    start();
    EXPECT_EQ(app->recentFiles().size(), 4);
    ASSERT_TRUE(frame().action(mecora::kRecentFileFirst + 1)->isEnabled());
    // Opening d moves it to the front, so the list becomes d, e, c, b, as checked below.
    ASSERT_TRUE(frame().route(mecora::kRecentFileFirst + 1));  // &2: d
    settle();
    EXPECT_EQ(activeDocument()->path(), paths[3]);
    EXPECT_EQ(app->recentFiles().front(), paths[3]);

    // A recent file that has gone is dropped from the list when it fails to open, and the
    // message names that file, not the one that moved up into its place.
    ASSERT_EQ(app->recentFiles(), (QStringList{paths[3], paths[4], paths[2], paths[1]}));
    QFile::remove(paths[4]);
    // &2 is now e (paths[4]), which was just removed. It fails to open and is dropped, leaving d,
    // c, b.
    ASSERT_TRUE(frame().route(mecora::kRecentFileFirst + 1));
    EXPECT_EQ(app->recentFiles(), (QStringList{paths[3], paths[2], paths[1]}));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.contains(QStringLiteral("“%1”").arg(paths[4])))
        << script.messages[0].text.toStdString();
}
