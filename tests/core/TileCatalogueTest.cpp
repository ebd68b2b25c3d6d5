#include "kvo/TileCatalogue.h"
#include "kvo/Errors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kvo;

TEST(TileCatalogue, CharactersAndIndicesMapBothWays) {
    const std::string characters = "0123456789ABCDEFG";
    for (int i = 0; i < kTileKindCount; ++i) {
        EXPECT_EQ(tileCharacter(i), characters[i]) << i;
        EXPECT_EQ(tileIndexOfCharacter(characters[i]), i) << i;
        EXPECT_EQ(tileKind(i).index, i);
        EXPECT_EQ(std::string(tileKind(i).valueText), std::string("Valor: ") + characters[i]);
    }
}

TEST(TileCatalogue, NonTileCharactersFailWithTheConversionText) {
    const struct {
        char c;
        const char* text;
    } cases[] = {
        {'a', "'a' is not a valid integer value"},    {'g', "'g' is not a valid integer value"},
        {'H', "'H' is not a valid integer value"},    {' ', "' ' is not a valid integer value"},
        {'\r', "'\r' is not a valid integer value"},  {'*', "'*' is not a valid integer value"},
        {'\xE9', "'é' is not a valid integer value"}, {'\x80', "'€' is not a valid integer value"},
        {'\xC3', "'Ã' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            tileIndexOfCharacter(c.c);
            ADD_FAILURE() << "accepted " << int(c.c);
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), c.text);
            EXPECT_EQ(error.offending(), c.c);
        }
    }
}

TEST(TileCatalogue, TextsFollowTheirRules) {
    EXPECT_STREQ(tileKind(1).tileText, "Ferramenta: Bloco");
    EXPECT_STREQ(tileKind(10).tileText, "Ferramenta: Bloco");
    EXPECT_STREQ(tileKind(1).solidityText, "Sólido: Sim");
    EXPECT_STREQ(tileKind(10).solidityText, "Sólido: Não");
    EXPECT_STREQ(tileKind(0).functionText, "Função: Transparente, mostra o cenário do game");
    EXPECT_STREQ(tileKind(12).tileText, "Ferramenta: Água; terminal superior");
    EXPECT_STREQ(tileKind(9).tileText, "Ferramenta: Bloco; Terminal inferior direito");
    EXPECT_STREQ(tileKind(16).tileText, "Ferramenta: Bônus");
    for (int i = 0; i < kTileKindCount; ++i) {
        const bool solid = (i >= 1 && i <= 9) || i == 15;
        EXPECT_EQ(tileKind(i).solid, solid) << i;
        EXPECT_EQ(std::string(tileKind(i).solidityText), solid ? "Sólido: Sim" : "Sólido: Não");
    }
}

TEST(TileCatalogue, IndicesOutsideTheCatalogueHaveNoKind) {
    EXPECT_THROW(tileKind(-1), std::out_of_range);
    EXPECT_THROW(tileKind(17), std::out_of_range);
}

// The edge rules find every piece they call for among the kinds, and each piece once.
TEST(TileCatalogue, EveryMaterialHasEachOfItsPiecesOnce) {
    using kvo::EdgeRole;
    using kvo::Material;
    const std::vector<std::pair<Material, std::vector<EdgeRole>>> pieces = {
        {Material::Block,
         {EdgeRole::Inside, EdgeRole::TopLeft, EdgeRole::Top, EdgeRole::TopRight, EdgeRole::Left,
          EdgeRole::Right, EdgeRole::BottomLeft, EdgeRole::Bottom, EdgeRole::BottomRight}},
        {Material::Water, {EdgeRole::Body, EdgeRole::Surface}},
        {Material::Lava, {EdgeRole::Body, EdgeRole::Surface}},
    };
    std::size_t withMaterial = 0;
    for (const auto& [material, roles] : pieces) {
        for (const EdgeRole role : roles) {
            const kvo::TileKind* kind = kvo::kindOfPiece(material, role);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->material, material);
            ++withMaterial;
        }
    }
    EXPECT_EQ(kvo::kindOfPiece(Material::None, EdgeRole::None), nullptr);
    std::size_t counted = 0;
    for (const kvo::TileKind& kind : kvo::tileCatalogue())
        counted += kind.material != Material::None;
    EXPECT_EQ(counted, withMaterial);
    EXPECT_EQ(kvo::kindOfPiece(Material::Water, EdgeRole::Surface)->character, 'C');
}
