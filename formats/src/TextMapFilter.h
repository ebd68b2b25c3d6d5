#pragma once
// The file dialogs' entry of the map text files, which the plain and the joined map share.

#include "kvo/MapFormat.h"

namespace kvo {

inline FileFilter textMapFilter() {
    return {"Arquivos de texto (*.txt)", "Arquivo de texto (*.txt)", "*.txt"};
}

} // namespace kvo
