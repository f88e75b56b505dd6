/*
 * Keeps Splinex's options and its recent job paths between runs through QSettings. Each function
 * opens its own store, reads or writes its keys and lets it go. The recent list is kept newest
 * first and cut to kRecentJobs both when read and when saved.
 */
#include "settings.h"

#include <QFileInfo>
#include <QSettings>

namespace splinex {
namespace {

// QSettings is a QObject and cannot be copied, so returning it by value relies on C++17 guaranteed
// copy elision.
QSettings store() { return QSettings(QStringLiteral("mechdesignsuite"), QStringLiteral("Splinex")); }

void saveRecent(const QStringList& list)
{
    QSettings settings = store();
    settings.setValue(QStringLiteral("recentJobs"), list);
}

}  // namespace

Options loadOptions()
{
    QSettings settings = store();
    Options options;
    // Stored as 1 or 0. Any other or missing value reads as PitchCircle.
    options.pinRule =
        settings.value(QStringLiteral("options/pinRule")).toInt() == 1 ? PinRule::RecommendedMid : PinRule::PitchCircle;
    options.decimals = ClampDecimals(settings.value(QStringLiteral("options/decimals"), kResultDecimals).toInt());
    options.resultsFolder = settings.value(QStringLiteral("options/resultsFolder")).toString().toStdString();
    return options;
}

void saveOptions(const Options& options)
{
    QSettings settings = store();
    settings.setValue(QStringLiteral("options/pinRule"), options.pinRule == PinRule::RecommendedMid ? 1 : 0);
    settings.setValue(QStringLiteral("options/decimals"), options.decimals);
    settings.setValue(QStringLiteral("options/resultsFolder"), QString::fromStdString(options.resultsFolder));
}

QStringList recentJobs()
{
    QStringList list = store().value(QStringLiteral("recentJobs")).toStringList();
    while (list.size() > kRecentJobs)
        list.removeLast();
    return list;
}

void addRecentJob(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = recentJobs();
    // Dropping the old entry first moves a reopened job to the top instead of listing it twice.
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > kRecentJobs)
        list.removeLast();
    saveRecent(list);
}

void removeRecentJob(const QString& path)
{
    QStringList list = recentJobs();
    // Matches the stored text exactly, so pass the path as recentJobs returned it.
    list.removeAll(path);
    saveRecent(list);
}

}  // namespace splinex
