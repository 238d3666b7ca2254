"""The roads of the player's progress: tasks, events, eras, regions, the city, the tutorial, levels and the
tours of every popup."""
import os
import sys

from roads import runner
from roads.runner import expect, play_road, money_shown, popups_opened, one_command, lost_on_closed_connection


# The popups each tour opens, with the title each shows ("" where none is given).
TOURS = {
    "tour-hud": [("locomotive_depot", "Locomotive depot"), ("locomotive_depot_upgrade", "Locomotive depot"), ("train_list", "Trains"),
                 ("warehouse", "Warehouse"), ("warehouse_upgrade", "Warehouse"), ("fuel_station_consumables", "Fuel station"),
                 ("fuel_station_upgrade", "Fuel station"), ("market", "Market"), ("regular_offer_shop", "Vehicle shop"),
                 ("news", "News"), ("weekly_tasks", "Weekly tasks"), ("social_invite", "Invite friends"), ("nuvo_id", "Account")],
    "tour-popups": [("settings", "Settings"), ("era_pass", "Era pass"), ("era_pass_offer", "Premium era pass"), ("locomotive_depot", "Locomotive depot"),
                    ("locomotive_detail", "Vehicle details")],
    "tour-screens": [("map", "Map"), ("era_pass", "Era pass"), ("headquarters", "Headquarters"), ("company_profile", "Company profile"),
                     ("company_value", "Company value"),
                     ("company_name", "Company name"), ("company_logo", "Company logo")],
}


def tasks():
    # data/touch/tasks.txt: the weekly milestone and the daily tasks' bonus claimed from the
    # tasks popup, then the news read.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    for command in ["WeeklyTask:ClaimMilestoneRewards", "DailyTasks:ClaimRewards"]:
        expect(any(l.startswith("command " + command) for l in noted), command + " reached the backend: " + str(noted), r)
    read = [l for l in noted if l.startswith("command Message:Read")]
    expect(len(read) == 1 and "news_a" in read[0], "the unread news, and only it, is read: " + str(noted), r)
    shown = [l.removeprefix("Show: popups ").split(" ")[0] for l in out.splitlines() if l.startswith("Show: popups ")]
    opened = [p for p in shown if p != "none"]
    expect(opened == ["weekly_tasks", "news"], "the popups as the player saw them: " + str(shown), r)
    money = money_shown(out)
    expect(money and money[-1] > money[0], "the claims' money in the stock: " + str(money), r)


def event():
    # data/touch/event.txt: the joined spring festival's pass claims its first milestone (5
    # gems), the hub opens from the HUD's panel once nothing waits, its pass panel leads to the
    # pass and its shop to the event's market.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    claims = [l for l in noted if l.startswith("command EventPass:ClaimMilestoneRewards ")]
    expect(len(claims) == 1 and '"DefinitionId":"spring_free_100"' in claims[0] and '"EventPassId":"pass_spring"' in claims[0],
           "the first milestone's claim, once: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["event_pass", "event_hub", "event_pass", "event_hub", "market"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[-1] - gems[0] == 5, "the milestone's 5 gems in the stock: " + str(gems), r)


def era():
    # data/touch/era.txt with every goal of 1930 met: the era card enters 1950, the change-of-era
    # screen shows, its button opens the 1950 map; the backend gives the new era's pass.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    unlock = [i for i, l in enumerate(noted) if l.startswith("command Era:UnlockNext")]
    answer = [i for i, l in enumerate(noted) if l.startswith("server command EraPass:Unlock") and "pass_1950" in l]
    expect(len(unlock) == 1 and answer and answer[0] > unlock[0], "the change, then the new era's pass: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True)[:3] == ["map", "era_screen_transition", "map"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect('scene "Map1950" loaded' in out, "the new era's map is loaded", r)
    eras = [l.split("era ")[-1] for l in out.splitlines() if l.startswith("Show: hud money ")]
    expect(eras and eras[0] == "1930" and eras[-1] == "1950", "the HUD's era moves on: " + str(eras), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect("map_point 0" in status[-1] and "plank 10" in status[-1],
           "the era's map points spent and its reward of 10 planks given: " + str(status[-1:]), r)


def region():
    # data/touch/region.txt with the harbour run: the map's event card leads into the region with
    # a scene of its own, whose back button returns to the station.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    screens = [l.removeprefix("Show: screen ") for l in out.splitlines() if l.startswith("Show: screen ")]
    expect(screens[-4:] == ["Station", "Map", "Region", "Station"], "the station, the map, the region, the station: "
           + str(screens), r)
    expect('scene "region_3" loaded' in out, "the region's own scene is loaded", r)
    expect(popups_opened(out, ("screen_transition",), True)[:2] == ["map", "region"], "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    thrown = [l for l in (out + r.stderr).splitlines()
              if "Exception" in l and "No catalog entry of type Sprite" not in l and not lost_on_closed_connection(l)]
    expect(not thrown, "no exception: " + str(thrown), r)


def city():
    # data/touch/city.txt with the next parcel for sale: the passenger station's stats button
    # opens the city's figures; the HUD's city button flies the camera into the city (its HUD
    # only shows there), the parcel next to buy opens its offer and the purchase pays its 500
    # money; the road tool opens and closes; the close button flies back to the station. The backend books the parcel, so the
    # client started again starts with the money paid.
    r, noted = play_road(sys.argv[5], 110, restart_seconds=30)
    out = r.stdout
    one_command(r, noted, "CityMap:PurchaseParcel")
    expect(popups_opened(out, collapse=True) == ["passenger_station", "city_info", "passenger_station", "city_expand",
                                                 "edit_city_road"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 4500, "the parcel paid in money: " + str(money), r)
    expect('Client: popup opened city_expand "Expand the city"' in out, "the offer's title in words", r)
    again = r.restart
    expect(again.returncode == 0 and set(money_shown(again.stdout)) == {4500},
           "the restarted client starts with the parcel paid: " + str(money_shown(again.stdout)), again)


def city_build():
    # data/touch/city-build.txt with a road to the highway and the park's upgrade: a house bought
    # and placed, lifted and put into the inventory; a park bought on its tiles, its upgrade paid,
    # turned a quarter (about its pivot, so its origin tile moves) and put down, then into the
    # inventory; the house placed again from the inventory.
    # The backend books each step, so the client started again shows what was paid.
    r, noted = play_road(sys.argv[5], 200, restart_seconds=30)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    city = [l for l in noted if l.split(" ")[0] in ("command", "server") and
            any(k in l for k in ("Building:", "PurchaseAndPlaceBuilding"))]
    steps = [l.split(" {")[0] for l in city]
    expect(steps == ["command RegularContentOffer:PurchaseAndPlaceBuilding", "server command ResidentialBuilding:AddReference",
                     "command ResidentialBuilding:Stash",
                     "command RegularContentOffer:PurchaseAndPlaceBuilding", "server command ServiceBuilding:AddReference",
                     "command ServiceBuilding:Upgrade", "command ServiceBuilding:Place", "command ServiceBuilding:Stash",
                     "command ResidentialBuilding:Place"],
           "the purchases, the stash, the upgrade, the move and the placements, in order: " + str(noted), r)
    expect('"RegularContentOfferDefinitionId":"offer_res_small","Position":{"X":2,"Y":6}' in city[0],
           "the house bought on the tile the city is seen from: " + city[0], r)
    expect('"IsFromStash":false' in city[6] and '"Rotation":270' in city[6],
           "the park turned a quarter, put down on the map again: " + city[6], r)
    expect('"IsFromStash":true' in city[8] and '"Reference":"offer_res_small@2_6"' in city[8],
           "the waiting house placed from the inventory: " + city[8], r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    # The edit of a building placed and the edit of it lifted again follow one another.
    expect(popups_opened(out, collapse=True) == [
        "shop_residential_buildings", "edit_city_building", "place_building_confirmation",
        "shop_service_buildings", "edit_city_building", "city_building", "city_building_upgrade", "city_building",
        "edit_city_building", "place_building_confirmation", "buildings_inventory", "edit_city_building"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 5000 - 300 - 100 - 100,
           "the house, the park and its upgrade paid in money: " + str(money), r)
    thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l or "AddressSanitizer" in l]
    expect(not thrown, "no exception: " + str(thrown), r)
    again = r.restart
    expect(again.returncode == 0 and set(money_shown(again.stdout)) == {4500},
           "the restarted client starts with what the city cost: " + str(money_shown(again.stdout)), again)


def city_roads():
    # data/touch/city-roads.txt with the base parcel's road tile (1, 6): the road tool's stroke
    # from it onto (2, 6) draws a road there, whose confirmation sends it and pays its 10 money.
    # The client started again draws on from (2, 6): its stroke onto (3, 6) sends that tile
    # alone, so the drawn tile was kept by the backend and shown as a road again.
    again = os.path.join(runner.data, "city-roads-again.txt")
    with open(sys.argv[5]) as f:
        first = f.read()
    with open(again, "w") as f:
        f.write(first.replace("drag-ground -105 159 -93 159", "drag-ground -93 159 -81 159"))
    r, noted = play_road(sys.argv[5], 90, restart_seconds=90, restart_args=("--touch", again))
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    roads = [l for l in noted if l.startswith("command CityMap:")]
    expect(roads[:1] == ['command CityMap:PlaceRoad {"Tiles":["2_6"]}'], "the drawn tile sent: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["edit_city_road"],
           "the road tool alone: " + str(popups_opened(out)), r)
    expect('Show: popups edit_city_road "Roads"' in out, "the road tool headed in words", r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 4990, "the tile's 10 money paid: " + str(money), r)
    after = r.restart
    expect(after.returncode == 0 and "(touch script done)" in after.stdout, "the second stroke plays to its end", after)
    expect(roads[1:] == ['command CityMap:PlaceRoad {"Tiles":["3_6"]}'],
           "started again, the stroke leaves from the kept tile: " + str(noted), after)
    expect(money_shown(after.stdout)[:1] == [4990], "started again with the tile paid", after)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


def tutorial():
    # data/touch/tutorial.txt as a new player's first session: the tutorial's first group shows
    # the disclaimer, then the intro video, then enables the station's group and leaves its own;
    # the backend keeps the groups and ends the first session, so the client started again is a
    # returning player who meets neither again.
    r, noted = play_road(sys.argv[5], 90, restart_seconds=30)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition",), True) == ["disclaimer", "video"],
           "the disclaimer, then the video: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect('Client: popup opened disclaimer "Before you start"' in out, "the disclaimer's title in words", r)
    shown = [l.removeprefix("Show: tutorial ") for l in out.splitlines() if l.startswith("Show: tutorial ")]
    expect(shown[-2:] == ["intro", "station"], "the intro, then the station's steps: " + str(shown), r)
    groups = [l.removeprefix("command ") for l in noted if l.startswith("command Tutorial:Group:")]
    expect(groups == ['Tutorial:Group:Add {"Group":"intro"}', 'Tutorial:Group:Add {"Group":"station"}',
                      'Tutorial:Group:Remove {"Group":"intro"}'], "the groups, once each: " + str(groups), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    again = r.restart.stdout
    shown = [l.removeprefix("Show: tutorial ") for l in again.splitlines() if l.startswith("Show: tutorial ")]
    expect(popups_opened(again, ("screen_transition",)) == [] and shown[-1:] == ["station"],
           "started again, the tutorial goes on at the station: " + str(popups_opened(again)) + str(shown),
           r.restart)


def level_up():
    # data/touch/level-up.txt with a gift of 60 level points waiting: its claim pays the 50 that
    # level 2 costs, the level rises to 2 with its 5 gems, and the notice shows them; the backend
    # books the level, so the client started again shows level 2 and no notice.
    r, noted = play_road(sys.argv[5], 80, restart_seconds=30)
    out = r.stdout
    one_command(r, noted, "Player:LevelUp")
    expect(popups_opened(out, ("screen_transition",), True) == ["gift", "player_level_up"],
           "the gift, then the level-up: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect("Client: popup opened player_level_up \"You've reached <color=green> level 2 </color>!\"" in out,
           "the notice names the level", r)
    levels, gems = money_shown(out, "level"), money_shown(out, "gems")
    expect(levels[:1] == [1] and levels[-1:] == [2], "level 1, then 2: " + str(levels), r)
    expect(gems[-1] - gems[0] == 5, "the level's 5 gems: " + str(gems), r)
    again = r.restart.stdout
    expect(money_shown(again, "level")[-1:] == [2] and "popup opened player_level_up" not in again,
           "started again, level 2 and no notice: " + str(money_shown(again, "level")), r.restart)


def tour():
    # data/touch/tour-*.txt: a new player's tour of the station screen's buttons and what they
    # open, each popup's tabs, items and upgrades, and the world's screens, each back to the
    # station: every popup of the tour opens (with its title where it has one) and the tour
    # ends on the station with none open, without an error line.
    r, _ = play_road(sys.argv[5], 150)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the tour plays to its end", r)
    shown = [l.removeprefix("Show: popups ") for l in r.stdout.splitlines() if l.startswith("Show: popups ")]
    for popup, title in TOURS[runner.case]:
        expect(any(l.startswith(popup + ' "' + title + '"') for l in shown),
               popup + ' opens with its title "' + title + '": ' + str(shown), r)
    expect(shown and shown[-1] == "none", "the tour ends with no popup open: " + str(shown[-3:]), r)
    screens = [l for l in r.stdout.splitlines() if l.startswith("Show: screen ")]
    expect(screens and screens[-1] == "Show: screen Station", "the tour ends on the station: " + str(screens[-3:]), r)
    lines = (r.stdout + r.stderr).splitlines()
    expect(not any("Error" in l or "Exception" in l for l in lines if not lost_on_closed_connection(l)),
           "no error line", r)


CASES = {
    "tasks": tasks,
    "event": event,
    "era": era,
    "region": region,
    "city": city,
    "city-build": city_build,
    "city-roads": city_roads,
    "tutorial": tutorial,
    "level-up": level_up,
}
# Each tour is one case.
CASES.update({name: tour for name in TOURS})
