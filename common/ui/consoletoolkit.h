#pragma once
// The toolkit of a program that runs unattended (taking a picture with --grab, a batch job):
// nobody is there to answer a window, so every message goes to standard error and every
// question gets the answer that changes nothing (cancel, no, no file, dialog rejected).

#include <iosfwd>

#include "common/ui/toolkit.h"

namespace tk {

class ConsoleToolkit : public Toolkit {
public:
    explicit ConsoleToolkit(std::ostream& err);

    Reply message(QWidget* parent, const Message& message) override;
    std::optional<QString> prompt(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& defaultText) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialog& dialog) override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialog& dialog) override;
    int runModal(QDialog* dialog) override;
    QAction* popupMenu(QMenu* menu, const QPoint& globalPos) override;

private:
    void say(const QString& caption, const QString& text);

    std::ostream& err_;
};

// Installs a ConsoleToolkit on standard error for the rest of the program.
void answerOnStandardError();

}  // namespace tk
