#include "Figures.h"

#include "Palette.h"
#include "Shapes.h"

// The party on the map: one figure for all its members.
namespace art::figures {

namespace {

// The map figure, seen from the front: a hooded skeleton with sword and shield.
// Its outline is added afterwards.
Canvas hoodedSkeleton() {
    Canvas body = fromRows(
        {
            "................................", //
            "................................", //
            "............zzyyyyyx............", //
            "..........zzyyyyyyyyyx..........", //
            ".........zzyyyyyyyyyyyx.........", //
            ".........zyKKKKKKKKKKyx.........", //
            ".........zyKttttttssKyx.........", //
            ".........zyKt##tt##sKyx.........", //
            ".........zyKt##tt##qKyx.........", //
            ".........zyKtttKKtsqKyx.........", //
            ".........zyxKtsttsqKxyx.........", //
            ".........zyxKtKtKsKKxyx.........", //
            ".........zyyxKKKKKKxyyx.........", //
            "........zzyyyxKssKxyyyxx........", //
            "........zyyyKtttsssKyyyx........", //
            "........zyyyK##ts##Kyyyx........", //
            ".......tzyyyKtttssqKyyyx........", //
            "......t.zyyyK##ts##Kyyyx........", //
            "......t.zyyyKtttssqKyyyx........", //
            "........zyyyyKqssqKyyyyx........", //
            "........zyyyyKsttsKyyyyx........", //
            "........zyyyyKtKKsKyyyyx........", //
            "........zyyyyxtxxsxyyyyx........", //
            "........zyyyyxtxxsxyyyyx........", //
            "........zyyyyxtxxsxyyyyx........", //
            "........zyyyyxtxxsxyyyyx........", //
            ".......zyyyyyxtxxsxyyyyxx.......", //
            ".......zyyyyyxtxxsxyyyyxx.......", //
            ".......zyyyyyxtxxsxyyyyxx.......", //
            ".......zyyyyxxtxxsxxyyyyx.......", //
            "........y.yy..t..s..yy.y........", //
            "..............t..s..............", //
            ".............tt..ss.............", //
            "................................", //
            "................................", //
            "................................", //
        },
        shapes::legend());
    // The sword, held upright in the figure's right hand.
    body.fillRect(4, 4, 1, 13, palette::Stone6);
    body.fillRect(5, 5, 1, 12, palette::Stone4);
    body.set(4, 3, palette::Stone6);
    body.fillRect(2, 16, 6, 1, palette::Yellow);
    body.fillRect(6, 16, 2, 1, palette::Orange);
    body.fillRect(4, 17, 2, 2, palette::Earth3);
    body.set(5, 18, palette::Earth1);
    body.fillRect(4, 19, 2, 1, palette::Yellow);
    // A round wooden shield on the other arm.
    body.fillEllipse(25.5, 19.5, 4.6, 4.6, palette::Stone3);
    body.fillEllipse(25.0, 19.0, 4.0, 4.0, palette::Stone5);
    body.fillEllipse(25.5, 19.5, 3.4, 3.4, palette::Earth3);
    body.fillEllipse(24.8, 18.8, 2.2, 2.2, palette::Earth4);
    body.fillRect(25, 19, 2, 2, palette::Stone4);
    body.set(25, 19, palette::Stone6);
    body.outline(palette::Ink);
    return body;
}

} // namespace

Canvas mapFigure() {
    Canvas picture(64, 64);
    // A shadow under the feet, which stand in the middle of the figure's cell.
    picture.blendEllipse(MapFigureLeft + 16, MapFigureTop + 33.5, 8, 2.5, palette::Shadow);
    picture.draw(hoodedSkeleton(), MapFigureLeft, MapFigureTop);
    return picture;
}

} // namespace art::figures
