// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QString>

struct BirthEntry;
struct ComposedReading;

// The reading on display as one formatted document, for the save-and-print
// window: who, when, the sign's facts with their captions, both trait
// paragraphs and the flag paragraph with its title in bold.
QString readingReportHtml(const BirthEntry &entry, const ComposedReading &reading);
