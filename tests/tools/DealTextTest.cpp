/*
 * Pins down the text form of a deal by sending seeded deals through the writers and the parser. A
 * deal is two strings: the columns, parted by bars, and the stock, with cards parted by spaces.
 * Good text must give back an equal deal, while each bad text must fail with its own error code.
 * Seeds make the deals repeatable, so a failure shows the same cards on the next run.
 */
#include "klondike/Deal.h"
#include "tools/klondike/Shuffle.h"

#include <gtest/gtest.h>

#include <string>

namespace klondike {
namespace {

TEST(DealText, CardTextIsSuitDashRank) {
    // The suit is written as its number, 2 for clubs, and the rank as 1..13 without padding.
    EXPECT_EQ(Card(Suit::Club, 13).text(), "2-13");
    const auto king = Card::parse("2-13");
    ASSERT_TRUE(king.has_value());
    EXPECT_EQ(king->suit(), Suit::Club);
    EXPECT_EQ(king->rank(), 13);
    EXPECT_TRUE(Card(Suit::Heart, 1).red());
    EXPECT_FALSE(Card(Suit::Spade, 1).red());
}

TEST(DealText, WriteThenParseGivesTheSameDeal) {
    for (std::uint64_t seed : {1u, 2u, 77u, 123456u}) {
        const Deal deal = dealFromSeed(seed);
        const std::string stacks = writeStacks(deal), deck = writeDeck(deal);
        const auto parsed = parseDeal(stacks, deck);
        ASSERT_TRUE(parsed) << parsed.error().message;
        EXPECT_EQ(parsed.value(), deal);
        // Writing the parsed deal again checks the text as well as the cards, so writer and parser
        // agree in both directions.
        EXPECT_EQ(writeStacks(parsed.value()), stacks);
        EXPECT_EQ(writeDeck(parsed.value()), deck);
    }
}

TEST(DealText, ColumnsListBottomCardFirstAndStockFirstDrawnFirst) {
    const Deal deal = dealFromSeed(5);
    const std::string stacks = writeStacks(deal);
    // Column 2 holds two cards: the text lists the lower one first.
    const auto second =
        stacks.substr(stacks.find('|') + 1, stacks.find('|', stacks.find('|') + 1) - stacks.find('|') - 1);
    EXPECT_EQ(second, deal.columns[1][0].text() + " " + deal.columns[1][1].text());
    // A card's text is three or four characters long ("0-1", "2-13"), so the prefix is cut to the
    // length of the first stock card.
    EXPECT_EQ(writeDeck(deal).substr(0, deal.stock[0].text().size()), deal.stock[0].text());
}

TEST(DealText, RepeatedAndSurroundingSpacesAreIgnored) {
    const Deal deal = dealFromSeed(9);
    std::string stacks, deck = "  ";
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) stacks += " | ";
        for (Card card : deal.columns[c]) stacks += "  " + card.text();
    }
    for (Card card : deal.stock) deck += card.text() + "   ";
    const auto parsed = parseDeal(stacks + "|", deck);  // an empty eighth part is dropped
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed.value(), deal);
}

// Piles joined by "|".
std::string joinPiles(const std::vector<Pile>& piles) {
    // Bars go only between piles: seven piles give six bars, and the six-pile case has five. The
    // cases below rely on this to control the number of columns.
    std::string out;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        if (i > 0) out += '|';
        out += writePile(piles[i]);
    }
    return out;
}

TEST(DealText, BadTextIsAnErrorNamingTheFault) {
    const Deal deal = dealFromSeed(3);
    const std::string stacks = writeStacks(deal), deck = writeDeck(deal);
    const std::vector<Pile> columns(deal.columns.begin(), deal.columns.end());
    const std::vector<Pile> six(columns.begin(), columns.end() - 1);
    // The bad-card cases replace just the first stock card and keep the other 23, so the malformed
    // text is their one fault.
    const Card firstDrawn = deal.stock.front(), topOfLast = deal.columns[6].back();
    const Pile restOfStock(deal.stock.begin() + 1, deal.stock.end());
    const std::string rest = writePile(restOfStock);

    // Moving one card keeps the total at 52, which leaves the eighth part as the only thing wrong.
    std::vector<Pile> split = six;  // column 7 loses its top card to an eighth part
    split.push_back(Pile(deal.columns[6].begin(), deal.columns[6].end() - 1));
    split.push_back({topOfLast});
    std::vector<Pile> shortLast = six;
    shortLast.push_back(split[6]);
    // Takes the card that shortLast lacks: 27 in the columns and 25 in the stock still make 52, so
    // the column size is at fault and not the count.
    Pile longerStock = {topOfLast};
    longerStock.insert(longerStock.end(), deal.stock.begin(), deal.stock.end());
    std::vector<Pile> longFirst = columns;
    // The first column grows to two cards. Its case pairs it with the 23-card rest of the stock,
    // so again no card is missing or doubled.
    longFirst[0].push_back(firstDrawn);
    std::vector<Pile> emptyFirst = columns;
    emptyFirst[0].clear();
    Pile stockWithFirst = deal.stock;
    stockWithFirst.push_back(deal.columns[0][0]);
    Pile twice = deal.stock;
    // This makes 53 cards, yet the expected code is DuplicateCard: a repeated card has to be
    // reported as such and not as a wrong count.
    twice.push_back(deal.stock[5]);

    struct Case {
        const char* name;
        std::string stacks, deck;
        DealErrorCode code;
        // Cases use the standard layout unless they say otherwise. Only the last one asks for
        // Free, to show that an empty column is refused even there.
        Layout layout = Layout::Standard;
    };
    const Case cases[] = {
        {"letters", stacks, "x-1 " + rest, DealErrorCode::BadCard},
        {"suit 4", stacks, "4-1 " + rest, DealErrorCode::BadCard},
        {"rank 0", stacks, "0-0 " + rest, DealErrorCode::BadCard},
        {"rank 14", stacks, "0-14 " + rest, DealErrorCode::BadCard},
        {"no dash", stacks, "013 " + rest, DealErrorCode::BadCard},
        {"sign", stacks, "+1-3 " + rest, DealErrorCode::BadCard},
        {"six columns", joinPiles(six), deck, DealErrorCode::TooFewColumns},
        {"cards after column 7", joinPiles(split), deck, DealErrorCode::ExtraColumn},
        {"bar in stock", stacks, firstDrawn.text() + "|" + rest, DealErrorCode::StockSeparator},
        {"empty stock", stacks, "  ", DealErrorCode::StockNotFixed},
        {"card twice", stacks, writePile(twice), DealErrorCode::DuplicateCard},
        {"card missing", stacks, rest, DealErrorCode::WrongCardCount},
        {"column too long", joinPiles(longFirst), rest, DealErrorCode::BadColumnSize},
        {"column too short", joinPiles(shortLast), writePile(longerStock), DealErrorCode::BadColumnSize},
        {"empty column, free layout", joinPiles(emptyFirst), writePile(stockWithFirst), DealErrorCode::BadColumnSize,
         Layout::Free},
    };
    for (const auto& c : cases) {
        const auto parsed = parseDeal(c.stacks, c.deck, c.layout);
        // The assertion stops the test if the text was accepted, since error() below has meaning
        // only after a failure.
        ASSERT_FALSE(parsed) << c.name;
        EXPECT_EQ(parsed.error().code, c.code) << c.name << ": " << parsed.error().message;
        EXPECT_FALSE(parsed.error().message.empty()) << c.name;
    }
}

TEST(DealText, FreeLayoutTakesAnyColumnSizes) {
    // The sizes are the standard ones in reverse. They still add up to 28, so the standard layout
    // can object only to the column sizes.
    const Deal deal = dealFromSeed(11, {7, 6, 5, 4, 3, 2, 1});
    EXPECT_FALSE(parseDeal(writeStacks(deal), writeDeck(deal), Layout::Standard));
    const auto parsed = parseDeal(writeStacks(deal), writeDeck(deal), Layout::Free);
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_EQ(parsed.value(), deal);
}

TEST(DealText, SameSeedSameDeal) {
    EXPECT_EQ(dealFromSeed(42), dealFromSeed(42));
    EXPECT_NE(dealFromSeed(42), dealFromSeed(43));
    // validate returns an error if it finds one, so an empty result means the deal is valid.
    EXPECT_FALSE(validate(dealFromSeed(42)).has_value());
}

}  // namespace
}  // namespace klondike
