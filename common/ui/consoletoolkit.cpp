/*
 * Implements the toolkit of an unattended run. Each message and prompt becomes one line on the
 * given stream, led by its caption or else the application's name. Each question returns the reply
 * that changes nothing.
 */
#include "consoletoolkit.h"

#include <QApplication>
#include <QDialog>
#include <iostream>
#include <ostream>

namespace tk {

ConsoleToolkit::ConsoleToolkit(std::ostream& err) : err_(err) {}

void ConsoleToolkit::say(const QString& caption, const QString& text)
{
    const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
    err_ << (title.isEmpty() ? text : title + QStringLiteral(": ") + text).toStdString() << std::endl;
}

Reply ConsoleToolkit::message(QWidget*, const Message& m)
{
    say(m.caption, m.text);
    // OkCancel and YesNoCancel answer Cancel and YesNo answers No; the return after the switch
    // covers a value outside the four.
    switch (m.buttons) {
    case Buttons::Ok: return Reply::Ok;
    case Buttons::OkCancel: return Reply::Cancel;
    case Buttons::YesNo: return Reply::No;
    case Buttons::YesNoCancel: return Reply::Cancel;
    }
    return Reply::Cancel;
}

std::optional<QString> ConsoleToolkit::prompt(QWidget*, const QString& promptText, const QString& title, const QString&)
{
    say(title, promptText);
    return std::nullopt;
}

std::optional<QString> ConsoleToolkit::saveFileName(QWidget*, const FileDialog&) { return std::nullopt; }

std::optional<QString> ConsoleToolkit::openFileName(QWidget*, const FileDialog&) { return std::nullopt; }

int ConsoleToolkit::runModal(QDialog*) { return QDialog::Rejected; }

QAction* ConsoleToolkit::popupMenu(QMenu*, const QPoint&) { return nullptr; }

void answerOnStandardError()
{
    // Static, so the toolkit whose address is installed lives for the rest of the program.
    static ConsoleToolkit toolkit(std::cerr);
    install(&toolkit);
}

}  // namespace tk
