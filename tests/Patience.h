// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// How long a test waits for something to happen before it fails. A wait ends
// as soon as its condition holds, so only a failing test pays for the limit;
// it is generous because a loaded machine, or a sanitizer build, is many
// times slower than a quiet one.
#include <QTest>

constexpr int PatienceMs = 60000;

#define QV_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, PatienceMs)
#define QV_TRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, PatienceMs)
#define QV_TRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, PatienceMs)
