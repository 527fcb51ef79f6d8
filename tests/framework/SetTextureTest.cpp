// Run-time textures: PNG files and bytes become textures that a raw image shows
// through Utils::SetTexture, and other address schemes go through the fetcher seam.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/RenderModel.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "framework/helpers/Utils.h"
#include "tests/engine/ui/UIBuild.h"
#include "tests/engine/ui/UITestHarness.h"

using namespace engine;

namespace {

// A 3 x 2 PNG: red on top, blue below, at `path`.
void WritePng(const std::string& path) {
    // ARGB32 packs each pixel into 32 bits with alpha on top, so opaque red reads as 0xFFFF0000
    // and opaque blue as 0xFF0000FF, the values the tests expect.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 3, 1);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 0, 1, 3, 1);
    cairo_fill(cr);
    // The drawing context goes first, then the surface once it is written. Both were created here
    // and have to be released here.
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// Gives each test a raw image on a canvas and a temporary folder named after the process, which is
// removed afterwards with everything in it.
struct TextureScene : ::testing::Test {
    uitest::Harness h;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("marlune_tex_" + std::to_string(::getpid()));
    RawImage* image = nullptr;
    void SetUp() override {
        std::filesystem::create_directories(dir);
        GameObject* canvas = uitest::MakeCanvas();
        image = uitest::Node("Photo", canvas->transform(), {0, 0}, {300, 200})->AddComponent<RawImage>();
    }
    void TearDown() override {
        // Fetchers are registered globally. One that a test installs may capture that test's
        // locals by reference, so it must not stay behind.
        TextureRequest::SetFetcher("https", nullptr);
        std::filesystem::remove_all(dir);
    }
    // Starts the routine without an owner and runs two frames, in which the tests expect the
    // request to have ended either way.
    void Run(const std::string& url) {
        Routines::Start(nullptr, QuorlyGame::Utils::SetTexture(image, url));
        h.Frames(2);
    }
};

}  // namespace

TEST_F(TextureScene, AFileShowsInTheImageWithOrWithoutItsAddressPrefix) {
    const std::string path = (dir / "photo.png").string();
    WritePng(path);
    // The path already begins with a slash, so the second address has four in a row and must still
    // find the file.
    for (const std::string& url : {path, "file:///" + path}) {
        SCOPED_TRACE(url);
        // Cleared for each address, so that the second pass cannot succeed on the texture left by
        // the first.
        image->texture = nullptr;
        Run(url);
        ASSERT_NE(image->texture, nullptr);
        EXPECT_EQ(image->texture->width(), 3);
        EXPECT_EQ(image->texture->height(), 2);
        EXPECT_EQ(image->texture->pixels()[0], 0xFFFF0000u);  // top row first
        // Rows are three pixels wide, so index 3 is the first pixel of the second row.
        EXPECT_EQ(image->texture->pixels()[3], 0xFF0000FFu);
    }
    // The image's quad names the texture for the window to draw.
    h.Frame();
    RenderList list;
    RenderModel::Build(list);
    ASSERT_EQ(list.ui.size(), 1u);
    // The render list carries only the id, and the lookup below must lead from that id back to the
    // very same texture object.
    EXPECT_EQ(list.ui[0].texture, image->texture->id());
    EXPECT_EQ(Texture2D::Find(image->texture->id()), image->texture.get());
}

TEST_F(TextureScene, AFailedRequestIsLoggedAndLeavesTheImageAsItWas) {
    const std::string bad = (dir / "bad.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything reads it.
    std::ofstream(bad) << "not an image";
    // Compared by pointer below: the image must keep this very texture, not one that looks the
    // same.
    auto before = std::make_shared<Texture2D>(1, 1);
    // Three ways to fail: no such file, a file that is no PNG, and an address with a foreign
    // scheme.
    for (const std::string& url : {(dir / "missing.png").string(), bad, std::string("gopher://x/y.png")}) {
        SCOPED_TRACE(url);
        image->texture = before;
        LogCapture log;
        Run(url);
        EXPECT_EQ(image->texture, before);
        EXPECT_TRUE(log.Contains("error: Cannot")) << log.Text();
    }
}

TEST_F(TextureScene, OtherSchemesGoThroughTheirFetcherAndCompleteLater) {
    const std::string path = (dir / "remote.png").string();
    WritePng(path);
    std::string asked;
    // Keeps the completion callback after the fetcher has returned, which lets the test choose
    // when the request ends.
    TextureRequest::Done pending;
    TextureRequest::SetFetcher("https", [&](const std::string& url, TextureRequest::Done done) {
        asked = url;
        pending = std::move(done);
    });
    // SetTexture reads local files: an address without "file:///" is taken as a path.
    Run("https://example.invalid/a.png");
    EXPECT_EQ(asked, "");
    EXPECT_EQ(image->texture, nullptr);
    auto req = TextureRequest::Get("https://example.invalid/b.png");
    // The fetcher is called inside Get itself, so the address is known before any frame runs.
    EXPECT_EQ(asked, "https://example.invalid/b.png");
    EXPECT_FALSE(req->isDone());
    std::ifstream f(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // An empty error together with the file's bytes means success. The request is done as soon as
    // the callback returns, with no frame in between.
    pending({}, bytes);
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(req->error(), "");
    ASSERT_NE(req->texture(), nullptr);
    EXPECT_EQ(req->texture()->width(), 3);
}
