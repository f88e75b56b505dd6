// Documents whose finite but absurd numbers would show nonsense are refused by the window
// as damaged, like any damaged file.

#include "common/textfile.h"
#include "mecora/document/tests/absurd_documents.h"
#include "shell_fixture.h"

TEST_F(ShellTest, DocumentsWithAbsurdNumbersOpenNothing)
{
    start();
    for (const absurd::Damaged& c : absurd::damagedDocuments()) {
        const QString path = file(c.what);
        ASSERT_TRUE(common::writeFileAtomically(path.toStdString(), c.bytes));
        script.messages.clear();
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr) << c.what;
        ASSERT_EQ(script.messages.size(), 1u) << c.what;
        EXPECT_EQ(script.messages[0].text,
                  QString::fromStdString(mecora::openFailureMessage(path.toStdString(), mecora::OpenError::Damaged)));
    }
    EXPECT_EQ(app->documents().size(), 1u);  // only the new document the window began with
}
