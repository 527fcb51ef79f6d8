/*
 * Pins down the CSV dialect the design tables are written in, from single cells up to whole
 * objects. SplitLines and SplitLine are checked first, then SimpleParseCsv, which yields rows of
 * text keyed by id, and LoadObjects, which fills structs through their Fields() lists. The two
 * readers differ in strictness: an empty line or a repeated id fails the row table, while the
 * object reader skips empty lines and accepts short rows with a log line.
 */
#include <gtest/gtest.h>

#include "data/codec/CsvUtil.h"
#include "data/ItemType.h"
#include "engine/platform/Log.h"

namespace {

TEST(CsvUtil, CellGrammar) {
    struct Case {
        const char* line;
        std::vector<std::string> cells;
    };
    // One empty cell after a final comma is dropped, so "5,a," has two cells and "a,," has two as
    // well, the second empty. Doubled quotes inside a quoted cell stay doubled, a quote that is
    // never closed is ordinary text, and blanks around a cell are kept.
    const Case cases[] = {
        {"1,,x", {"1", "", "x"}},
        {"5,a,", {"5", "a"}},
        {"a,,", {"a", ""}},
        {"1,\"x,y\"", {"1", "x,y"}},
        {"1,\"say \"\"hi\"\"\"", {"1", "say \"\"hi\"\""}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"\"\"", {"\"\""}},
        {"1,\"open,x", {"1", "\"open", "x"}},
        {" 3 ,b", {" 3 ", "b"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvUtil::SplitLine(c.line), c.cells) << c.line;
    // "\r\n", "\r" and "\n" each end one line, and a break at the very end opens no further line:
    // a, b, c, d make 4. In the next check the second break closes an empty line, which does
    // count.
    EXPECT_EQ(CsvUtil::SplitLines("a\r\nb\rc\nd\n").size(), 4u);
    EXPECT_EQ(CsvUtil::SplitLines("a\n\n").size(), 2u);
}

TEST(CsvUtil, RowTableReadsRowsAndFailsOnIrregularLines) {
    std::string error;
    auto t = CsvUtil::SimpleParseCsv("id,a,b,#note\n1,,x\n2,y,\n 3 ,\"p,q\"\r\n", error);
    ASSERT_TRUE(t) << error;
    ASSERT_EQ(t->size(), 3u);
    EXPECT_EQ(t->begin()->first, 1);
    const auto& r1 = *t->Find(1);
    EXPECT_EQ(r1.at("a"), "");
    EXPECT_EQ(r1.at("b"), "x");
    // Row 2 is "2,y,": its last empty cell is dropped, so the row has no "b" at all, unlike row 1,
    // whose empty "a" is present as an empty string.
    EXPECT_FALSE(t->Find(2)->count("b"));
    EXPECT_EQ(t->Find(3)->at("id"), " 3 ");
    EXPECT_EQ(t->Find(3)->at("a"), "p,q");

    struct Bad {
        const char* text;
        const char* says;
    };
    // Row numbers in the messages count the header as row 1, so the first data line is row 2.
    const Bad bad[] = {
        {"", "no header"},
        {"id,a\n1,x\n\n", "row 3: empty line"},
        {"id,a\nx,1\n", "row 2, column 'id'"},
        {"id,a\n1,x,y\n", "3 cells but 2"},
        {"id,a,a\n1,x,y\n", "column 'a'"},
        {"id,a\n1,x\n1,y\n", "row 3, column 'id': row key 1 is repeated"},
    };
    for (const Bad& b : bad) {
        error.clear();
        EXPECT_FALSE(CsvUtil::SimpleParseCsv(b.text, error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
    EXPECT_TRUE(CsvUtil::SimpleParseCsv("id,a,a\n1,x\n", error));  // a repeated name with no cell under it
    EXPECT_TRUE(CsvUtil::SimpleParseCsv("id,a\n1,x\n", error));
}

// Fields() ties header names to members. `list` is left out of it, so the reader has no way to
// reach that member.
struct Row {
    int id = 0;
    std::string name;
    double price = 0;
    ItemType type = ItemType::none;
    bool on = false;
    std::vector<int> list;
    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &Row::id), MakeField("name", &Row::name), MakeField("price", &Row::price),
                          MakeField("type", &Row::type), MakeField("on", &Row::on)};
    }
};
struct ListRow {
    int id = 0;
    std::vector<int> list;
    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &ListRow::id), MakeField("list", &ListRow::list)};
    }
};

TEST(CsvUtil, ObjectReaderMapsHeaderNamesOntoFields) {
    engine::LogCapture log;
    std::string error;
    auto rows = CsvUtil::LoadObjects<Row>(
        " I d ,#comment,Name,PRICE,type,on,extra\n"
        "1,x, Nemo ,2.5,fishFood,True,9\n"
        "2,x,\"a,b\",3,4,false\n"
        "\n"
        "3,x\n",
        error, "csv/Test");
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].name, " Nemo ");
    EXPECT_EQ((*rows)[0].price, 2.5);
    EXPECT_EQ((*rows)[0].type, ItemType::fishFood);
    EXPECT_TRUE((*rows)[0].on);
    EXPECT_EQ((*rows)[1].name, "a,b");
    EXPECT_EQ((*rows)[1].type, ItemType::fishFood);
    EXPECT_EQ((*rows)[2].id, 3);
    EXPECT_EQ((*rows)[2].price, 0);
    EXPECT_NE(log.Text().find("CsvUtil: error parsing line '3,x': not enough fields"), std::string::npos) << log.Text();

    // With a repeated column name the later cell overwrites the earlier one, so name ends as "b".
    auto later = CsvUtil::LoadObjects<Row>("id,name,name\n1,a,b\n", error);
    ASSERT_TRUE(later);
    EXPECT_EQ((*later)[0].name, "b");
    EXPECT_TRUE(CsvUtil::LoadObjects<Row>("id,name\n", error)->empty());

    const char* broken[] = {"id,price\n1,2\n2,cheap\n", "id,price,name\n1,,x\n", "id,type\n1,fishy\n"};
    for (const char* text : broken) {
        EXPECT_FALSE(CsvUtil::LoadObjects<Row>(text, error)) << text;
        EXPECT_NE(error.find("row "), std::string::npos);
        EXPECT_NE(error.find("column '"), std::string::npos);
    }
    // A list member cannot be read from a cell, so the load fails as soon as its column has one;
    // with the column absent the same struct loads.
    EXPECT_FALSE(CsvUtil::LoadObjects<ListRow>("id,list\n1,2\n", error));
    EXPECT_TRUE(CsvUtil::LoadObjects<ListRow>("id\n1\n", error));
}

}  // namespace
