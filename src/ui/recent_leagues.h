#pragma once

#include <QString>
#include <QStringList>

// The league files last imported or saved (see document/recent_files.h),
// kept between runs.

// As remembered, without looking at the files.
QStringList recent_leagues();
// Puts the file first, taking an earlier entry for the same file off and the
// oldest beyond the limit.
void remember_recent_league(const QString& path);
void forget_recent_league(const QString& path);
// The remembered files that are still there; those that are gone are
// forgotten and returned in gone.
QStringList existing_recent_leagues(QStringList& gone);
// Whether a remembered file is still there (one look at a local path).
bool league_file_exists(const QString& path);
