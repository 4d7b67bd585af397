#pragma once

// Ids of the textures of TextureList. MapParty and MapEnemy name the same file
// but are separate textures.
namespace TextureId {
enum TextureId {
    TileMap = 0,
    MapParty = 1,
    MapEnemy = 2,
    Bat = 3,
    Rogue = 4,
    Target = 5,
    Fireball = 6,
    BattleBackground = 7,
    GameOver = 8,
    Menu = 9,
    MenuSelected = 10,
    EquipmentMenu = 11,
    EquipmentSelected = 12,
    // The deeper levels' enemies, in battle and on the map, and the guardian
    // of the deepest level, drawn larger.
    Spider = 13,
    MapSpider = 14,
    Sporeling = 15,
    MapSporeling = 16,
    Warden = 17,
    MapWarden = 18,
    // The picture for a party that leaves the caves.
    Victory = 19,
    // The main menu's panel: the menu's, with room for more entries.
    MainMenu = 20,
};
}
