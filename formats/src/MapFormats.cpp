#include "kvo/MapFormats.h"

#include "kvo/AtomicFile.h"
#include "kvo/TextFile.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace kvo {

// The formats, each defined in a file of its own.
std::unique_ptr<MapFormat> plainMapFormat();  // PlainMapFormat.cpp
std::unique_ptr<MapFormat> joinedMapFormat(); // JoinedMapFormat.cpp
std::unique_ptr<MapFormat> tiledMapFormat();  // TiledMapFormat.cpp

MapFormats standardMapFormats() {
    MapFormats formats(plainMapFormat());
    formats.add(joinedMapFormat());
    formats.add(tiledMapFormat());
    return formats;
}

MapFormats::MapFormats(std::unique_ptr<MapFormat> fallback) : fallback_(std::move(fallback)) {}
MapFormats::MapFormats(MapFormats&&) noexcept = default;
MapFormats::~MapFormats() = default;

void MapFormats::add(std::unique_ptr<MapFormat> format) { others_.push_back(std::move(format)); }

std::vector<const MapFormat*> MapFormats::all() const {
    std::vector<const MapFormat*> formats{fallback_.get()};
    for (const auto& format : others_)
        formats.push_back(format.get());
    return formats;
}

const MapFormat* MapFormats::named(std::string_view name) const {
    for (const MapFormat* format : all())
        if (format->name() == name) return format;
    return nullptr;
}

const MapFormat& MapFormats::recognise(std::string_view bytes, bool editorOnly) const {
    for (const auto& format : others_)
        if ((!editorOnly || format->editorOpens()) && format->recognises(bytes)) return *format;
    return *fallback_;
}

namespace {

// Whether the dialog patterns "*.a;*.b" take the extension ".a".
bool listsExtension(const std::string& patterns, const std::string& extension) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ';');)
        if (!extension.empty() && pattern == "*" + extension) return true;
    return false;
}

} // namespace

const MapFormat& MapFormats::forSaving(std::string_view patterns, const std::string& path,
                                       const MapSize& size) const {
    std::string entry(patterns);
    if (entry == "*.*") {
        entry = fallback_->filter().patterns;
        const std::string extension = std::filesystem::path(path).extension().string();
        for (const MapFormat* format : all())
            if (format->editorOpens() && listsExtension(format->filter().patterns, extension)) {
                entry = format->filter().patterns;
                break;
            }
    }
    const MapFormat* first = nullptr;
    for (const MapFormat* format : all()) {
        if (!format->editorOpens() || format->filter().patterns != entry) continue;
        if (format->holds(size)) return *format;
        if (!first) first = format;
    }
    return first ? *first : *fallback_;
}

FileStart MapFormats::start(const std::string& path) {
    FileStart file{path, {}, false};
    readReportingInterruptedSave(path, [&] {
        TextFileReader text(path);
        while (file.bytes.size() < kBytesRecognised && !text.atEnd())
            file.bytes += text.readChar();
        file.more = !text.atEnd();
        text.close();
    });
    return file;
}

// The fallback's entry and every file, as designed, then each other entry once.
std::string MapFormats::dialogFilter(std::string FileFilter::*description, bool withOthers) const {
    const FileFilter designed = fallback_->filter();
    std::string filter =
        designed.*description + '|' + designed.patterns + "|Todos os arquivos (*.*)|*.*";
    std::vector<FileFilter> listed{designed};
    for (const auto& format : others_) {
        const FileFilter entry = format->filter();
        if (!withOthers || !format->editorOpens() ||
            std::find(listed.begin(), listed.end(), entry) != listed.end())
            continue;
        listed.push_back(entry);
        filter += '|' + entry.*description + '|' + entry.patterns;
    }
    return filter;
}

std::string MapFormats::openFilter() const { return dialogFilter(&FileFilter::plural, true); }

std::string MapFormats::saveFilter() const { return dialogFilter(&FileFilter::singular, true); }

std::string MapFormats::textMapFilter() const { return dialogFilter(&FileFilter::plural, false); }

} // namespace kvo
