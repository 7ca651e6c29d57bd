// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
// Finds the web addresses in one block of text, in one pass over it: what
// the rich-text box shows as links and opens on a click.
#include <QList>
#include <QString>
#include <QStringView>

namespace WebAddresses {
// Longest address handed on; a longer link opens its first this many characters.
constexpr int MaxAddressLength = 1023;

struct AddressRange
{
    int start = 0;   // in the block's text
    int length = 0;  // the whole address as shown
    QString address; // what a click opens: "www." forms as http, at most MaxAddressLength characters
    friend bool operator==(const AddressRange &, const AddressRange &) = default;
};

// Addresses start with "http://", "https://" or "www." (any letter case) not
// glued to a word before them, and end at any white space (no-break and line
// separators too) or at < > ". Sentence punctuation after one is not part of
// it; a closing bracket that closes one opened inside the address is. A
// backslash or an "@" before the end of the host makes the text no link: it
// would show one site and open another.
QList<AddressRange> findAddresses(QStringView text);
} // namespace WebAddresses
