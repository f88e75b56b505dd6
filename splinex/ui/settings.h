#pragma once
// What Splinex keeps between runs (~/.config/mechdesignsuite/Splinex.conf): the options of
// 选项 and the recently opened spline jobs.

#include <QStringList>

#include "splinex/options.h"

namespace splinex {

Options loadOptions();
void saveOptions(const Options& options);

// The recent jobs, the latest first; at most kRecentJobs.
inline constexpr int kRecentJobs = 4;
QStringList recentJobs();
void addRecentJob(const QString& path);
void removeRecentJob(const QString& path);

}  // namespace splinex
