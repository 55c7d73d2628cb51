/*
 * Checks the menu tabs for texture packs and client settings by pressing tabs, submitting fields
 * as the form would, and comparing the form drawn next with the stored settings. Texture packs are
 * read from folders that the test writes beforehand.
 */
#include "tests/builtin/mainmenu/menu_test.h"

namespace tesselund::testing {
namespace {

using ClientTabs = MenuTest;

TEST_F(ClientTabs, ATexturePackShowsWhatItHas) {
    write("textures/base/x", "");
    write("textures/bare/x", "");
    write("textures/rich/info.txt", "Fine; [really]");
    write("textures/rich/screenshot.png", "");
    write("textures/stray file", "");
    write("textures/None/info.txt", "");
    settings.set("mainmenu_last_selected_TP", "none");
    open();
    press("maintab_4");
    // The first "None" is the menu's own row and the second is the folder of that name. The base
    // folder and the stray file are not listed. Rows count from 1, so bare is 3 and rich is 4.
    EXPECT_THAT(rows("TPs"), ElementsAre("None", "None", "bare", "rich"));
    EXPECT_EQ(menu->get_selected_row("TPs"), 1);

    submit({{"TPs", "CHG:4"}});
    EXPECT_EQ(settings.get("texture_path"), (folder.path() / "textures/rich").string());
    EXPECT_THAT(form(), HasSubstr("rich/screenshot.png"));
    // The semicolon and brackets of the info text have a meaning in a form, so they must be
    // escaped to come back whole.
    EXPECT_EQ(read_form(form()).back().text(4), "Fine; [really]");

    submit({{"TPs", "DCL:3"}});
    EXPECT_THAT(form(), HasSubstr("no_screenshot.png"));
    EXPECT_EQ(read_form(form()).back().text(4), "No information available");

    // Both "None" rows mean no texture pack, even the one with a folder behind it. Row 3 is chosen
    // first each time, so that there is a path to clear.
    for (const char* none : {"CHG:1", "CHG:2"}) {
        submit({{"TPs", "CHG:3"}});
        submit({{"TPs", none}});
        EXPECT_EQ(settings.get("texture_path"), "") << none;
        EXPECT_THAT(form(), Not(HasSubstr("screenshot.png")));
    }
}

TEST_F(ClientTabs, SettingsAreGreyedUntilWhatTheyNeedIsOn) {
    open();
    press("maintab_5");
    // A setting that cannot be used yet is drawn as grey text instead of a checkbox.
    EXPECT_FALSE(element("cb_waving_water"));
    EXPECT_THAT(form(), HasSubstr("#888888Waving Water"));

    submit({{"cb_shaders", "true"}, {"cb_enable_minimap", "true"}, {"cb_farmesh", "true"}});
    // This box stands for a number, not a truth value: ticked writes 3 and unticked writes 0.
    EXPECT_EQ(settings.get("farmesh"), "3");
    EXPECT_TRUE(is_ticked("cb_farmesh"));
    EXPECT_EQ(std::ranges::count(read_form(form()), "checkbox", &FormElement::type), 24);
    EXPECT_EQ(element("cb_liquid_real")->items(0)[1], "0") << "it heads the second column";

    submit({{"cb_minimap_shape_round", "true"}});
    submit({{"cb_enable_minimap", "false"}});
    EXPECT_FALSE(element("cb_minimap_shape_round"));
    // Hiding the box keeps its value, so the choice returns with the minimap.
    EXPECT_EQ(settings.get("minimap_shape_round"), "true");
    submit({{"cb_farmesh", "false"}});
    EXPECT_EQ(settings.get("farmesh"), "0");

    settings.set("video_driver", "direct3d9");
    // With another driver than OpenGL, either state of the box reports the error and leaves
    // shaders off. The error has to be confirmed before the form can be used again.
    for (const char* state : {"false", "true"}) {
        submit({{"cb_shaders", state}});
        EXPECT_EQ(error(), "ERROR: To enable shaders the OpenGL driver needs to be used.");
        EXPECT_EQ(settings.get("enable_shaders"), "false");
        press("btn_error_confirm");
    }
}

}  // namespace
}  // namespace tesselund::testing
