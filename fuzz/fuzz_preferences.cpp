// Fuzz target for the preferences file reader.
//
// Any bytes must be read without a crash, a hang or unbounded memory, as at
// most 26 lines. What was read must survive being written and read again:
// the written file is exactly 26 LF-ended lines, reading it supplies every
// value, every value comes back the same (numbers bit for bit) and writing
// again gives the same bytes.

#include "shell/preferences.h"
#include "store/globalmodule.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using namespace GlobalModule;

// Every preference, in no particular order: the reader must fill each one.
const std::array<std::string*, 20> kTexts = {
    &pathOfFileToOpenAtLaunch, &automaticallySaveCompanyData, &mostRecentProductNameSelected,
    &returnAddressLine1, &returnAddressLine2, &returnAddressLine3, &returnAddressLine4,
    &unusedPreference1, &unusedPreference2, &unusedPreference3, &unusedPreference4, &unusedPreference5,
    &unusedPreference6, &unusedPreference7, &unusedPreference8, &unusedPreference9, &unusedPreference10,
    &unusedPreference11, &unusedPreference12, &unusedPreference13,
};
const std::array<int*, 2> kIntegers = {&numberOfLabelsPerRow, &numberOfLabelsPerColumn};
const std::array<float*, 4> kSingles = {&horizontalPositionOfFirstLabel, &verticalPositionOfFirstLabel,
                                        &horizontalSpecingBetweenlabels, &verticalSpacingBetweenLabels};

struct Values {
    std::array<std::string, kTexts.size()> texts;
    std::array<int, kIntegers.size()> integers{};
    std::array<std::uint32_t, kSingles.size()> singles{};   // bit patterns: -0 and 0 differ
    bool operator==(const Values&) const = default;
};

Values current()
{
    Values v;
    for (std::size_t k = 0; k < kTexts.size(); ++k)
        v.texts[k] = *kTexts[k];
    for (std::size_t k = 0; k < kIntegers.size(); ++k)
        v.integers[k] = *kIntegers[k];
    for (std::size_t k = 0; k < kSingles.size(); ++k)
        v.singles[k] = std::bit_cast<std::uint32_t>(*kSingles[k]);
    return v;
}

// Values no file gives back by chance, so a line the reader skipped shows.
void scramble()
{
    for (std::string* t : kTexts)
        *t = "\x01not read";
    for (int* i : kIntegers)
        *i = -12345;
    for (float* f : kSingles)
        *f = -1234.5f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    setDefaultPreferences();
    const int read = readPreferenceLines(bytes);
    check(read >= 0 && read <= kPreferenceLineCount);
    check((read == 0) == bytes.isEmpty());
    for (const std::string* t : kTexts)
        check(t->find_first_of("\r\n") == std::string::npos);
    const Values first = current();

    const QByteArray written = preferenceLines();
    check(written.count('\n') == kPreferenceLineCount);
    check(written.endsWith('\n'));
    check(!written.contains('\r'));

    scramble();
    check(readPreferenceLines(written) == kPreferenceLineCount);
    check(current() == first);
    check(preferenceLines() == written);
    return 0;
}
