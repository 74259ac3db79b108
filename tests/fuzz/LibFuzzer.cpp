// What libFuzzer calls. One program serves all targets: tamberu-fuzz --target=NAME [libFuzzer's arguments].

#include "fuzz/JsonMutator.h"
#include "fuzz/Targets.h"
#include "support/Isolation.h"

#include <QCoreApplication>

#include <iostream>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

const fuzz::Target *target = nullptr;
/// Never ended: libFuzzer leaves through exit(), after which Qt cannot run any more.
fuzz::Sandbox *sandbox = nullptr;

// LLVMFuzzerMutate works in place and may lengthen the data up to the capacity it is told. The
// zeros provide that room: 3 bytes get a buffer of 35, and the result is cut to the size it
// returns.
QByteArray mutatedBytes(QByteArray bytes)
{
    constexpr qsizetype MAX_GROWTH = 32;
    const qsizetype size = bytes.size();
    bytes.append(MAX_GROWTH, '\0');
    return bytes.first(qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), size, bytes.size())));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const QByteArray choice = *argc > 1 ? (*argv)[1] : "";
    for (const fuzz::Target &each : fuzz::targets()) {
        if (choice == QByteArray("--target=") + each.name)
            target = &each;
    }
    if (!target) {
        std::cerr << "The first argument must be --target= and the name of a folder in tests/fuzz/seeds.\n";
        std::exit(2);
    }

    test::isolateNetwork();
    test::isolateDesktop();
    // The application must exist before the sandbox, whose constructor already sends and drains
    // events.
    new QCoreApplication(*argc, *argv);
    sandbox = new fuzz::Sandbox;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Whether the input was understood does not matter here, only that the process survives it.
    target->run(QByteArrayView(data, qsizetype(size)), *sandbox);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    constexpr unsigned int ONE_IN = 8; // is changed as bytes all the same
    // Seven of eight seeds go this way. The same seed drives the choice of value, and input that
    // is not JSON, or a result longer than maxSize, falls through to the plain mutation.
    if (target->takesJson && seed % ONE_IN != 0) {
        const auto json = fuzz::mutatedJson(QByteArrayView(data, qsizetype(size)).toByteArray(), seed, mutatedBytes);
        if (json && size_t(json->size()) <= maxSize)
            return std::ranges::copy(*json, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
