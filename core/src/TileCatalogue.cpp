#include "kvo/TileCatalogue.h"

#include "kvo/Errors.h"

#include <stdexcept>
#include <string>

namespace kvo {

namespace {

constexpr const char* kFillFinish = "Função: Preencher; chão; acabamento; etc...";
constexpr const char* kSideFinish = "Função: Preencher; acabamento; etc...";
constexpr const char* kWater = "Função: Preencher; rios, logoas, mar; etc...";
constexpr const char* kLava = "Função: Preencher; poços, rios de lava; etc...";
constexpr const char* kSolid = "Sólido: Sim";
constexpr const char* kNotSolid = "Sólido: Não";

constexpr std::array<TileKind, kTileKindCount> kCatalogue{{
    {0, '0', "Ferramenta: Bloco vazio", kNotSolid, "Função: Transparente, mostra o cenário do game",
     "Valor: 0", false, Material::None, EdgeRole::None},
    {1, '1', "Ferramenta: Bloco", kSolid, "Função: Preencher; chão; pontes; paredes; etc...",
     "Valor: 1", true, Material::Block, EdgeRole::Inside},
    {2, '2', "Ferramenta: Bloco; Terminal superior esquerdo", kSolid, kFillFinish, "Valor: 2", true,
     Material::Block, EdgeRole::TopLeft},
    {3, '3', "Ferramenta: Bloco; Terminal superior", kSolid, kFillFinish, "Valor: 3", true,
     Material::Block, EdgeRole::Top},
    {4, '4', "Ferramenta: Bloco; Terminal superior direito", kSolid, kFillFinish, "Valor: 4", true,
     Material::Block, EdgeRole::TopRight},
    {5, '5', "Ferramenta: Bloco; Terminal lateral esquerdo", kSolid, kSideFinish, "Valor: 5", true,
     Material::Block, EdgeRole::Left},
    {6, '6', "Ferramenta: Bloco; Terminal lateral direito", kSolid, kSideFinish, "Valor: 6", true,
     Material::Block, EdgeRole::Right},
    {7, '7', "Ferramenta: Bloco; Terminal inferior esquerdo", kSolid, kSideFinish, "Valor: 7", true,
     Material::Block, EdgeRole::BottomLeft},
    {8, '8', "Ferramenta: Bloco; Terminal inferior", kSolid, kSideFinish, "Valor: 8", true,
     Material::Block, EdgeRole::Bottom},
    {9, '9', "Ferramenta: Bloco; Terminal inferior direito", kSolid, kSideFinish, "Valor: 9", true,
     Material::Block, EdgeRole::BottomRight},
    {10, 'A', "Ferramenta: Bloco", kNotSolid,
     "Função: Preencher; ambientes internos: salas, cavernas; etc...", "Valor: A", false,
     Material::None, EdgeRole::None},
    {11, 'B', "Ferramenta: Água", kNotSolid, kWater, "Valor: B", false, Material::Water,
     EdgeRole::Body},
    {12, 'C', "Ferramenta: Água; terminal superior", kNotSolid, kWater, "Valor: C", false,
     Material::Water, EdgeRole::Surface},
    {13, 'D', "Ferramenta: Lava", kNotSolid, kLava, "Valor: D", false, Material::Lava,
     EdgeRole::Body},
    {14, 'E', "Ferramenta: Lava; terminal superior", kNotSolid, kLava, "Valor: E", false,
     Material::Lava, EdgeRole::Surface},
    {15, 'F', "Ferramenta: Espinho", kSolid, "Função: Preencher; armadilhas; etc...", "Valor: F",
     true, Material::None, EdgeRole::None},
    {16, 'G', "Ferramenta: Bônus", kNotSolid, "Função: Representar os bônus do jogo", "Valor: G",
     false, Material::None, EdgeRole::None},
}};

} // namespace

const std::array<TileKind, kTileKindCount>& tileCatalogue() { return kCatalogue; }

const TileKind& tileKind(int index) {
    if (index < 0 || index >= kTileKindCount)
        throw std::out_of_range("tile index " + std::to_string(index) + " has no kind");
    return kCatalogue[static_cast<std::size_t>(index)];
}

char tileCharacter(int index) { return tileKind(index).character; }

namespace {

// The kind of each character, by byte: -1 for a character that is no kind's.
constexpr std::array<signed char, 256> kIndexOfCharacter = [] {
    std::array<signed char, 256> index{};
    index.fill(-1);
    for (const TileKind& kind : kCatalogue)
        index[static_cast<unsigned char>(kind.character)] = static_cast<signed char>(kind.index);
    return index;
}();

} // namespace

bool isTileCharacter(char c) { return kIndexOfCharacter[static_cast<unsigned char>(c)] >= 0; }

int tileIndexOfCharacter(char c) {
    if (!isTileCharacter(c)) throw ConversionError(c);
    return kIndexOfCharacter[static_cast<unsigned char>(c)];
}

const TileKind* kindOfPiece(Material material, EdgeRole role) {
    for (const TileKind& kind : kCatalogue)
        if (kind.material == material && kind.role == role && material != Material::None)
            return &kind;
    return nullptr;
}

} // namespace kvo
