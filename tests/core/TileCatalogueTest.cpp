#include "kvo/TileCatalogue.h"
#include "kvo/Errors.h"

#include <gtest/gtest.h>
#include <string>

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
    EXPECT_STREQ(tileKind(1).toolText, "Ferramenta: Bloco");
    EXPECT_STREQ(tileKind(10).toolText, "Ferramenta: Bloco");
    EXPECT_STREQ(tileKind(1).solidityText, "Sólido: Sim");
    EXPECT_STREQ(tileKind(10).solidityText, "Sólido: Não");
    EXPECT_STREQ(tileKind(0).functionText, "Função: Transparente, mostra o cenário do game");
    EXPECT_STREQ(tileKind(12).toolText, "Ferramenta: Água; terminal superior");
    EXPECT_STREQ(tileKind(9).toolText, "Ferramenta: Bloco; Terminal inferior direito");
    EXPECT_STREQ(tileKind(16).toolText, "Ferramenta: Bônus");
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
