#pragma once
// The registry of map formats: the one place the editor and kvo-map learn which formats there
// are, which of them a file holds, and what the file dialogs list.

#include "kvo/MapFormat.h"

#include <memory>
#include <vector>

namespace kvo {

class MapFormats {
public:
    // How far a file is read to tell its format and to read a map of the plain or joined
    // formats: as far as the editor's map reader goes, and one byte beyond.
    static constexpr std::size_t kBytesRecognised = 64 * 1024 + 1;

    // `fallback` holds every file that no other format recognises: the plain map, which the
    // editor reads from any bytes.
    explicit MapFormats(std::unique_ptr<MapFormat> fallback);
    MapFormats(MapFormats&&) noexcept;
    ~MapFormats();

    // Another format, asked before the fallback and after those added before it.
    void add(std::unique_ptr<MapFormat> format);

    // Every format in the order added, the fallback first.
    std::vector<const MapFormat*> all() const;
    // The format named `name`, or nullptr.
    const MapFormat* named(std::string_view name) const;
    const MapFormat& fallback() const { return *fallback_; }
    // The format of a file whose first bytes are `bytes`, among those the editor opens (when
    // `editorOnly`) or all of them: the first added that recognises them, else the fallback.
    const MapFormat& recognise(std::string_view bytes, bool editorOnly = true) const;
    // The first bytes of the file `path` as recognise() and the formats' read() take them.
    static FileStart start(const std::string& path);

    // The format Salvar como writes a map of `size` to `path` in when the dialog's entry of
    // `patterns` is chosen: the first the editor opens of those the entry lists that holds the
    // size (the first of them when none does: its write refuses the map). For every file, "*.*",
    // the name's extension tells the entry, the designed one when no entry lists it.
    const MapFormat& forSaving(std::string_view patterns, const std::string& path,
                               const MapSize& size) const;

    // The file dialogs' lists, "Description|patterns|...": the fallback's entry and "Todos os
    // arquivos (*.*)|*.*" as designed, then each other entry of the formats the editor opens
    // once, in the order added: the plural descriptions for Abrir, the singular for Salvar
    // como.
    std::string openFilter() const;
    std::string saveFilter() const;
    // The designed list alone, in the plural, for the map joiner's dialogs: it joins map files.
    std::string textMapFilter() const;

private:
    std::string dialogFilter(std::string FileFilter::*description, bool withOthers) const;

    std::unique_ptr<MapFormat> fallback_;
    std::vector<std::unique_ptr<MapFormat>> others_;
};

// The formats of this editor: the plain map, the joined map and the Tiled map.
MapFormats standardMapFormats();

} // namespace kvo
