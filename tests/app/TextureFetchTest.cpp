// A run-time texture named by an http address is fetched by the engine's HTTP client
// once the composition root has wired the fetcher; a failed fetch completes with its error.
#include <cairo.h>
#include <gtest/gtest.h>

#include "app/Wiring.h"
#include "engine/net/Http.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UITestHarness.h"
#include "tests/support/LoopbackHost.h"

using namespace engine;

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The bytes of a 4 x 2 green PNG.
std::string GreenPng() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(s, Append, &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

}  // namespace

TEST(TextureFetch, AnHttpAddressIsFetchedAndAFailureCompletesWithItsError) {
    uitest::Harness h;
    nettest::LoopbackHost host;
    ASSERT_TRUE(host.Start());
    host.Set("/fish.png", {200, GreenPng()});
    host.Set("/gone.png", {404, "no"});
    WireTextureFetch();

    auto fetch = [&](const std::string& url) {
        std::shared_ptr<TextureRequest> request = TextureRequest::Get(url);
        for (int i = 0; i < 10 && !request->isDone(); ++i) {
            Http::WaitIdle();
            h.Frame();
        }
        return request;
    };
    auto ok = fetch(host.Url("/fish.png"));
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->error(), "");
    ASSERT_NE(ok->texture(), nullptr);
    EXPECT_EQ(ok->texture()->width(), 4);
    EXPECT_EQ(ok->texture()->pixels()[0], 0xFF00FF00u);

    auto gone = fetch(host.Url("/gone.png"));
    ASSERT_TRUE(gone->isDone());
    EXPECT_NE(gone->error(), "");
    EXPECT_EQ(gone->texture(), nullptr);
    EXPECT_EQ(host.Hits("/gone.png"), 1);
    TextureRequest::SetFetcher("http", nullptr);
    TextureRequest::SetFetcher("https", nullptr);
}
