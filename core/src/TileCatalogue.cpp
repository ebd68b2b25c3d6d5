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
     "Valor: 0", false},
    {1, '1', "Ferramenta: Bloco", kSolid, "Função: Preencher; chão; pontes; paredes; etc...",
     "Valor: 1", true},
    {2, '2', "Ferramenta: Bloco; Terminal superior esquerdo", kSolid, kFillFinish, "Valor: 2",
     true},
    {3, '3', "Ferramenta: Bloco; Terminal superior", kSolid, kFillFinish, "Valor: 3", true},
    {4, '4', "Ferramenta: Bloco; Terminal superior direito", kSolid, kFillFinish, "Valor: 4", true},
    {5, '5', "Ferramenta: Bloco; Terminal lateral esquerdo", kSolid, kSideFinish, "Valor: 5", true},
    {6, '6', "Ferramenta: Bloco; Terminal lateral direito", kSolid, kSideFinish, "Valor: 6", true},
    {7, '7', "Ferramenta: Bloco; Terminal inferior esquerdo", kSolid, kSideFinish, "Valor: 7",
     true},
    {8, '8', "Ferramenta: Bloco; Terminal inferior", kSolid, kSideFinish, "Valor: 8", true},
    {9, '9', "Ferramenta: Bloco; Terminal inferior direito", kSolid, kSideFinish, "Valor: 9", true},
    {10, 'A', "Ferramenta: Bloco", kNotSolid,
     "Função: Preencher; ambientes internos: salas, cavernas; etc...", "Valor: A", false},
    {11, 'B', "Ferramenta: Água", kNotSolid, kWater, "Valor: B", false},
    {12, 'C', "Ferramenta: Água; terminal superior", kNotSolid, kWater, "Valor: C", false},
    {13, 'D', "Ferramenta: Lava", kNotSolid, kLava, "Valor: D", false},
    {14, 'E', "Ferramenta: Lava; terminal superior", kNotSolid, kLava, "Valor: E", false},
    {15, 'F', "Ferramenta: Espinho", kSolid, "Função: Preencher; armadilhas; etc...", "Valor: F",
     true},
    {16, 'G', "Ferramenta: Bônus", kNotSolid, "Função: Representar os bônus do jogo", "Valor: G",
     false},
}};

} // namespace

const std::array<TileKind, kTileKindCount>& tileCatalogue() { return kCatalogue; }

const TileKind& tileKind(int index) {
    if (index < 0 || index >= kTileKindCount)
        throw std::out_of_range("tile index " + std::to_string(index) + " has no kind");
    return kCatalogue[static_cast<std::size_t>(index)];
}

char tileCharacter(int index) { return tileKind(index).character; }

bool isTileCharacter(char c) { return (c >= 'A' && c <= 'G') || (c >= '0' && c <= '9'); }

int tileIndexOfCharacter(char c) {
    if (!isTileCharacter(c)) throw ConversionError(c);
    return c >= 'A' ? 10 + (c - 'A') : c - '0';
}

} // namespace kvo
