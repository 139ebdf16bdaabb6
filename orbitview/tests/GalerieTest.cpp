// Pictures of the five computed windows for people to look at, at the sizes of the
// standard arrangement on a 1600 × 1000 screen, in build/gallery/.
#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/KugelBild.h"
#include "orbitview/PktdiBild.h"
#include "orbitview/RadialBild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orbitview;

namespace {

struct Zustand {
    const char* name;
    // groesse is written out by hand and must follow the quantum numbers: 4f3 gives 48 − 12 = 36,
    // while n = 20, l = 19 gives 1200 − 380 = 820 and is cut to 400.
    int N, L, M, groesse;
};

// Sizes are the automatic ones, 3n² − l(l + 1), at most 400.
const Zustand Zustaende[] = {
    {"1s", 1, 0, 0, 3},   {"2p0", 2, 1, 0, 10},           {"3d1", 3, 2, 1, 21},
    {"4f3", 4, 3, 3, 36}, {"n20l19m19", 20, 19, 19, 400},
};

std::string Datei(const std::string& name)
{
    // Does nothing if the directory is already there, so every picture can ask for it and no test
    // has to run first.
    std::filesystem::create_directories(GALLERY_DIR);
    return std::string(GALLERY_DIR) + "/orbitview-" + name + ".png";
}

// Counts the pixels that differ from the given colour. It only shows that something was drawn; how
// a picture looks is left to the person viewing the gallery.
int NichtHintergrund(const plat::Bitmap& b, std::uint32_t hintergrund)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += b.ScanLine(y)[x] != hintergrund;
    return n;
}

TEST(Galerie, ModelPicturesOfEveryWindow)
{
    TZufall zufall;
    for (const auto& z : Zustaende) {
        const TBildParameter p{z.N, z.L, z.M, z.groesse, "a0"};
        const std::string s = z.name;
        struct Art {
            TRadialArt art;
            const char* name;
        };
        for (Art a : {Art{TRadialArt::Funktion, "R"}, Art{TRadialArt::Quadrat, "R2"},
                      Art{TRadialArt::Dichte, "r2"}}) {
            plat::Bitmap b(620, 280);
            // Only the returned marker says where the shape belongs, so the picture has to be
            // drawn first and the marker painted over it.
            const auto marke = ZeichneRadial(b, p, a.art);
            if (marke.Sichtbar) {
                // The window's Shape1 lies over the picture; show it in the gallery too.
                auto& c = b.Canvas();
                c.brush.color = plat::Color{0, 0, 255};
                c.FillRect(marke.Left, marke.Top, marke.Left + marke.Width, marke.Top + marke.Height);
            }
            // The background passed here must match the window: white for the radial and surface
            // pictures, black for dots and colours. With the wrong one nearly every pixel would
            // count and a blank picture would pass.
            EXPECT_GT(NichtHintergrund(b, 0xFFFFFFFFu), 500) << s;
            EXPECT_TRUE(b.SavePng(Datei("radial-" + std::string(a.name) + "-" + s)));
        }
        plat::Bitmap k(300, 300);
        EXPECT_TRUE(ZeichneKugel(k, p));
        EXPECT_TRUE(k.SavePng(Datei("spherical-" + s)));

        plat::Bitmap d(600, 600);
        ZeichnePunktdichte(d, p, zufall);
        EXPECT_GT(NichtHintergrund(d, 0xFF000000u), 1000) << s;
        EXPECT_TRUE(d.SavePng(Datei("dots-" + s)));

        // The legend takes its height out of the 600 rows, so the picture gets only the rest.
        plat::Bitmap f(530, 600 - LegendenHoehe);
        ZeichneFarben(f, p);
        EXPECT_GT(NichtHintergrund(f, 0xFF000000u), 1000) << s;
        EXPECT_TRUE(f.SavePng(Datei("colours-" + s)));

        plat::Bitmap o(530, 600);
        Zeichne3D(o, p);
        EXPECT_GT(NichtHintergrund(o, 0xFFFFFFFFu), 1000) << s;
        EXPECT_TRUE(o.SavePng(Datei("surface-" + s)));
    }
    plat::Bitmap k(300, 300);
    // m = 2 with l = 1 breaks |m| ≤ l, so the call must return false. The bitmap stays usable and
    // is saved to show what the window displays then.
    EXPECT_FALSE(ZeichneKugel(k, {3, 1, 2, 27, "a0"}));
    EXPECT_TRUE(k.SavePng(Datei("spherical-invalid")));
}

} // namespace
