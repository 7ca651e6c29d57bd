// SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
// Fails when any of the program's code translates a text before main()
// starts: no catalogue is loaded then, so such a text stays English for good.
// Linked with every object of the program's libraries and with the linker's
// --wrap around Qt's translating calls, it notes each call made while the
// static objects are built and reports them once main() runs.
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>

namespace {
// Zero-initialised: in place before any static object is built.
bool mainStarted = false;
int earlyCalls = 0;
const char *firstContext = nullptr;
const char *firstSource = nullptr;

void note(const char *context, const char *source)
{
    if (mainStarted || earlyCalls++ > 0)
        return;
    firstContext = context;
    firstSource = source;
}
} // namespace

// QCoreApplication::translate(const char *, const char *, const char *, int)
// and QMetaObject::tr(const char *, const char *, int) const, by their linker
// names; a member's `this` comes first, as a plain argument would.
extern "C" {
QString __real__ZN16QCoreApplication9translateEPKcS1_S1_i(const char *context, const char *source,
                                                          const char *disambiguation, int n);
QString __wrap__ZN16QCoreApplication9translateEPKcS1_S1_i(const char *context, const char *source,
                                                          const char *disambiguation, int n)
{
    note(context, source);
    return __real__ZN16QCoreApplication9translateEPKcS1_S1_i(context, source, disambiguation, n);
}

QString __real__ZNK11QMetaObject2trEPKcS1_i(const QMetaObject *self, const char *source, const char *disambiguation,
                                            int n);
QString __wrap__ZNK11QMetaObject2trEPKcS1_i(const QMetaObject *self, const char *source, const char *disambiguation,
                                            int n)
{
    note(self->className(), source);
    return __real__ZNK11QMetaObject2trEPKcS1_i(self, source, disambiguation, n);
}
}

int main()
{
    mainStarted = true;
    if (earlyCalls == 0) {
        std::puts("no text is translated before main()");
        return 0;
    }
    std::printf("%d text(s) translated before main(), while no catalogue can be loaded; the first: %s: \"%s\"\n"
                "Translate where the text is used.\n",
                earlyCalls, firstContext, firstSource);
    return 1;
}
