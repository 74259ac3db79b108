// Reads "build-settings.xml", in which a build switches tiles off and names its brand and date.
#pragma once

#include "platform/Singleton.h"

#include <QString>

#include <optional>
#include <vector>

namespace common {

class BuildSettingsLoader : public platform::Singleton<BuildSettingsLoader>
{
public:
    static constexpr auto BRAND_ZUMRAK = "zumrak";

    /// Reads the file that is installed with the program, or the one that the setting `build.settings` names, and
    /// calls back. A file that is missing or malformed is logged and counts as empty.
    static void init(const std::function<void()> &onDone = {});

    /// The text at a dotted path of element names below the root, or the markup of several or of nested elements.
    /// None when nothing is there, and the empty text before init().
    static std::optional<QString> getSettingValue(const QString &key);

    struct Element
    {
        QString name;
        QString text;
        std::vector<Element> children;
    };

private:
    friend Singleton;
    BuildSettingsLoader() = default;

    std::optional<Element> _document;
};

} // namespace common
