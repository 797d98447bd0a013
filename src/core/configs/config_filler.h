// Fills auto-loadable configuration containers from packed files while the container is built.
#pragma once

#include "core/configs/config_files_loader.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/di/container.h"

#include <cassert>
#include <functional>
#include <stdexcept>
#include <tuple>

namespace plumerin {

class ConfigNotOfTypeMultipleException : public std::runtime_error {
public:
    ConfigNotOfTypeMultipleException() : std::runtime_error("The current parsing type is not an array!") {}
};

// Where a marked property's file is: one file `Name`, or with `Multiple` the series Name1, Name2, ...
struct JsonConfigInfoProperty {
    std::string_view Name;
    std::string_view CustomPath;
    bool Multiple = false;
};

// One marked property of a container. A container lists its marked properties, in declaration order, as
//   static auto JsonConfigProperties() { return std::tuple{JsonConfigInfoPropertyOf<&Me::Unlocks>{{"Unlocks"}}}; }
// A single file fills a std::shared_ptr<T>, a series a std::vector<std::shared_ptr<T>>; none where it is missing.
template <auto Member>
struct JsonConfigInfoPropertyOf {
    JsonConfigInfoProperty Info;
};

// The text as a T, or none after a warning when it does not read as one.
template <class T>
std::shared_ptr<T> ParseWithReflection(const std::string& str) {
    auto parsed = FromJson<T>(str);
    if (parsed) return std::make_shared<T>(std::move(parsed).Get());
    if (parsed.IsError()) {
        LogWarning(parsed.Error());
        LogWarning("<color=red>Failed to parse. Probably due to a wrong structure of the data</color>");
    }
    return nullptr;
}

class ConfigFetcher {
public:
    explicit ConfigFetcher(std::shared_ptr<ConfigFilesLoader> files) : _files(std::move(files)) {}

    template <class T>
    std::shared_ptr<T> LoadSingleConfigFileAndParse(const JsonConfigInfoProperty& property) {
        auto asset =
            Completed(_files->FetchSingleConfigAsset(std::string(property.Name), std::string(property.CustomPath)));
        return asset ? ParseWithReflection<T>(asset->Text) : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadManyConfigFilesAndParse(const JsonConfigInfoProperty& property) {
        std::vector<std::shared_ptr<T>> parsed;
        for (const auto& asset :
             Completed(_files->FetchManyConfigAssets(std::string(property.Name), std::string(property.CustomPath))))
            parsed.push_back(ParseWithReflection<T>(asset.Text));
        return parsed;
    }

private:
    // Filling runs while the container is built, when packed files read at once.
    template <class T>
    static T Completed(Task<T> task) {
        assert(task.IsDone() && "packed configurations are read synchronously");
        return task.Get();
    }

    std::shared_ptr<ConfigFilesLoader> _files;
};

class ConfigFiller {
public:
    explicit ConfigFiller(std::shared_ptr<ConfigFetcher> fetcher) : _fetcher(std::move(fetcher)) {}

    template <class C>
    void FillConfigsForClass(C* classToBeFilled) {
        if (!classToBeFilled) throw std::invalid_argument("classToBeFilled");
        std::apply([&](auto... properties) { (FillConfigProperty(*classToBeFilled, properties), ...); },
                   C::JsonConfigProperties());
    }

    template <class C, auto Member>
    void FillConfigProperty(C& classToBeFilled, JsonConfigInfoPropertyOf<Member> property) {
        auto& value = classToBeFilled.*Member;
        using Property = std::remove_cvref_t<decltype(value)>;
        static_assert(IsSharedPointer<Property>::value || IsSeries<Property>::value,
                      "a marked property is a std::shared_ptr, or for a series a vector of them");
        if constexpr (IsSeries<Property>::value) {
            if (!property.Info.Multiple)
                throw std::logic_error("The series property " + std::string(property.Info.Name) + " is not Multiple");
            value = _fetcher->LoadManyConfigFilesAndParse<typename IsSeries<Property>::Element>(property.Info);
        } else {
            if (property.Info.Multiple) throw ConfigNotOfTypeMultipleException();
            value = _fetcher->LoadSingleConfigFileAndParse<typename IsSharedPointer<Property>::Element>(property.Info);
        }
    }

private:
    template <class T>
    struct IsSeries : std::false_type {};
    template <class T>
    struct IsSeries<std::vector<std::shared_ptr<T>>> : std::true_type {
        using Element = T;
    };

    std::shared_ptr<ConfigFetcher> _fetcher;
};

// One auto-loadable container: made, bound as itself, injected and filled while the configuration installer runs.
struct AutoLoadableConfigEntry {
    std::string Name;
    std::function<void(Container&, ConfigFiller&)> Load;
};

template <class C>
AutoLoadableConfigEntry MakeAutoLoadableConfigEntry(std::string name) {
    return {std::move(name), [](Container& container, ConfigFiller& filler) {
                auto instance = std::make_shared<C>();
                container.Bind<C>().FromInstance(instance);
                container.Inject(*instance);
                filler.FillConfigsForClass(instance.get());
            }};
}

}  // namespace plumerin
