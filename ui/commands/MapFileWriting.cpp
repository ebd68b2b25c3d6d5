#include "commands/MapFileWriting.h"

#include "EditorSession.h"
#include "prompts/Prompts.h"

#include "kvo/FilesTogether.h"
#include "kvo/MapSaving.h"

#include <algorithm>
#include <filesystem>

namespace kvo::ui {
namespace {

const kvo::MapFormat& formatNamed(EditorSession& session, const std::string& name) {
    const kvo::MapFormat* format = session.mapFormats().named(name);
    return format && !name.empty() ? *format : session.mapFormats().fallback();
}

// The map as the format writes it: its cells and the row ends of its file.
kvo::JoinedMap mapToWrite(EditorSession& session) {
    return {session.grid(), session.document().currentFile().rowEnds};
}

// The files a new map file needs beside it that are not there yet: none when any of them is.
std::vector<kvo::FileContent> missingBeside(std::vector<kvo::FileContent> beside) {
    const bool any = std::any_of(beside.begin(), beside.end(), [](const kvo::FileContent& file) {
        return std::filesystem::exists(std::filesystem::symlink_status(file.path));
    });
    return any ? std::vector<kvo::FileContent>() : beside;
}

} // namespace

void writeIntoCurrentFile(EditorSession& session) {
    MapDocument& document = session.document();
    CurrentFile file = document.currentFile();
    if (file.joinedMap && !file.joinedMap->wholeLevel()) {
        kvo::writeMapIntoJoinedFile(session.grid(), file.path, file.joinedMap->map,
                                    file.joinedMap->maps, session.lockWait());
        return;
    }
    const std::string written =
        kvo::saveMapInto(formatNamed(session, file.format), mapToWrite(session), file.path,
                         file.text, session.lockWait());
    if (!file.text) return;
    file.text = written;
    document.setCurrentFile(file);
}

void writeToNewFile(EditorSession& session, const std::string& path, const FileDialog& dialog) {
    MapDocument& document = session.document();
    const kvo::MapSize& size = session.grid().size();
    const kvo::MapFormats& formats = session.mapFormats();
    const kvo::MapFormat& format = formats.forSaving(
        filterPatterns(dialog.filter, dialog.chosenFilter).toStdString(), path, size);
    CurrentFile file{.path = path, .rowEnds = document.currentFile().rowEnds};
    if (&format != &formats.fallback()) file.format = format.name();
    const int maps = size.columns() / kvo::MapSize::kMapColumns;
    if (maps > 1) file.joinedMap = JoinedMapPlace{JoinedMapPlace::kWholeLevel, maps};
    document.setCurrentFile(file);
    std::vector<kvo::FileContent> files =
        format.write(mapToWrite(session), path,
                     {session.palette().palette(), std::filesystem::path(path).stem().string()});
    const kvo::FileContent own = files.back();
    files = missingBeside({files.begin(), files.end() - 1});
    if (files.empty()) {
        kvo::replaceFileContent(path, own.content, session.lockWait());
    } else {
        files.push_back(own);
        kvo::replaceFilesTogether(files);
    }
    if (&format == &formats.fallback()) return;
    file.text = own.content;
    document.setCurrentFile(file);
}

} // namespace kvo::ui
