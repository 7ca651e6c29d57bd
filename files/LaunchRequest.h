// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// What a second launch asks of the copy that already runs: come to the front,
// or open a saved reading and come to the front. The bytes travel over a
// private local socket; anything that is not exactly one well-formed request
// is dropped.
//
// The exchange has two steps, so that nothing happens after the second
// launch has given up: the request; the running copy's answer, "ready" or a
// refusal with its reason; then the second launch's "go". Only "go" makes the
// running copy act. A second launch that stopped waiting never sends it.
namespace LaunchRequest {

// Longer than any path the system accepts (4096 bytes) plus the header.
constexpr qsizetype MaxBytes = 8192;
// The longest answer line, a refusal's reason included.
constexpr qsizetype MaxAnswerBytes = 512;

struct Request
{
    QString fileToOpen; // absolute path (NativeName); empty: only come to the front

    bool operator==(const Request &) const = default;
};

// The path travels with its length, as the very bytes of the name, so it
// may hold any byte a file name may (a line break, bytes that are not
// UTF-8), but NUL.
QByteArray encode(const Request &request);

// Complete when the bytes hold a whole request; Incomplete while more may come.
enum class Status { Complete, Incomplete, Invalid };

struct Decoded
{
    Status status = Status::Invalid;
    Request request;
};

Decoded decode(QByteArrayView bytes);

// The running copy's answer, and the second launch's go-ahead.
QByteArray readyAnswer();
QByteArray refusalAnswer(const QString &reason);
QByteArray goAhead();

struct Answer
{
    Status status = Status::Invalid;
    bool ready = false;
    QString refusal; // the reason, when not ready
};

Answer decodeAnswer(QByteArrayView bytes);

} // namespace LaunchRequest
