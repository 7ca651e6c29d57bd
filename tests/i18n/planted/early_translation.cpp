// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// A text translated at namespace scope, in a library member nothing refers
// to: the check of early translations must find it.
#include <QCoreApplication>

const QString plantedEarlyText = QCoreApplication::translate("Planted", "Translated before main");
