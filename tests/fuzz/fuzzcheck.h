#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A property every input must keep; a broken one stops the fuzzer like a crash, with the input
// kept as the artifact.
inline void check(bool holds, const char* what, const QString& detail = {})
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n%s\n", what, detail.toUtf8().constData());
        std::abort();
    }
}
