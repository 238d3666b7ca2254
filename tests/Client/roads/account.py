"""The roads of the player's account, company and settings, the developer tools and the backend's faults."""
import os
import subprocess
import sys

from roads import runner
from roads.runner import (touch_setup, expect, run, play_road, money_shown, popups_opened, one_command,
                         lost_on_closed_connection)


def invite():
    # data/touch/invite.txt on the running game: the HUD's invite button opens the player's
    # tag, whose invite button has the backend answer with a link for the share sheet (the
    # test player's last rewarded link is months old, so this one pays its 25 gems); the back
    # button closes the tag again.
    script = sys.argv[5]
    r, _ = play_road(script, 110)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    shown = [l.removeprefix("Show: popups ") for l in r.stdout.splitlines() if l.startswith("Show: popups ")]
    opened = [i for i, l in enumerate(shown) if l.startswith("social_invite")]
    expect(opened and opened[0] + 1 < len(shown) and shown[opened[0] + 1] == "none",
           "the tag opens from the HUD and closes: " + str(shown), r)
    expect("gem 100" in r.stdout and "gem 125" in r.stdout,
           "the backend's link comes with the invite reward of 25 gems", r)
    lines = [l for l in (r.stdout + r.stderr).splitlines() if "AssetHandle icon_coal failed" not in l]
    expect(not any("Error" in l or "Exception" in l for l in lines if not lost_on_closed_connection(l)),
           "no error line", r)


def developer():
    # data/touch/developer.txt: in a development build the developer menu opens from its button
    # and its content-delivery switch rewrites config.xml, keeping the backend, then restarts;
    # the next start boots on the rewritten file. A release build has no developer button, so
    # the same script stops at its tap and config.xml stays as it was.
    script = sys.argv[5]
    config = os.path.join(runner.data, "config.xml")
    r = run(["--help"])
    expect(r.returncode == 0 and "developer" in r.stdout and "a release build has none of them" in r.stdout,
           "--help says the developer tools exist only with --development", r)
    server = subprocess.Popen([runner.backend, "--data-dir", runner.backend_data, "--https"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        url = server.stdout.readline().strip().removeprefix("Test backend at ")
        ca = server.stdout.readline().strip().removeprefix("CA file: ")
        common = ["--seconds", "110", "--data-dir", runner.data, "--ca-file", ca]
        r = run(["--touch", script, "--backend", url] + common)
        expect(r.returncode == 3 and "no active and interactable UI object at "
               "'DeveloperController/DeveloperButton'" in r.stdout, "a release build has no developer button", r)
        with open(config) as f:
            written = f.read()
        expect(url in written and "cdnUrl" not in written, "a release build leaves config.xml alone:\n" + written)
        r = run(["--touch", script, *touch_setup.read(script).client, "--backend", url] + common)
        expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
        expect(r.stdout.count("boot state GameSceneLoaded") == 2, "the switch restarts into the game", r)
        expect("scene \"TrainTrackTestScene\" loaded" in r.stdout, "the test track's scene is loaded", r)
        thrown = [l for l in (r.stdout + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
        expect(not thrown, "no exception: " + str(thrown), r)
        with open(config) as f:
            written = f.read()
        expect("<cdnUrl>http" in written and "<apiUrl>" + url + "</apiUrl>" in written,
               "config.xml names the content-delivery endpoint and keeps the backend:\n" + written)
        r = run(["--seconds", "30", "--data-dir", runner.data, "--ca-file", ca, "--development"])
        expect(r.returncode == 0 and "boot state GameSceneLoaded" in r.stdout,
               "the next start, without --backend, boots on the rewritten file", r)
    finally:
        server.stdin.close()
        server.wait(timeout=30)


def developer_input():
    # data/touch/developer-input.txt: in a development build the options' content-delivery
    # prompt opens the text input popup; its confirm with the field empty drops the endpoint
    # the menu's switch wrote, keeps the backend, and restarts. A release build has no menu, so
    # the prompt never opens.
    r, _ = play_road(sys.argv[5], 150, setup=False)
    expect(r.returncode == 3 and "Client: popup opened input" not in r.stdout, "a release build opens no prompt", r)
    r, _ = play_road(sys.argv[5], 150)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    expect(popups_opened(r.stdout, ("screen_transition",), True) == ["input"] and 'Show: popups input "CDN Url"' in r.stdout,
           "the prompt, alone, headed by what it asks: " + str(popups_opened(r.stdout)), r)
    expect(r.stdout.count("boot state GameSceneLoaded") == 3, "the switch and the prompt each restart the game", r)
    with open(os.path.join(runner.data, "config.xml")) as f:
        written = f.read()
    expect("cdnUrl" not in written and "<apiUrl>" in written, "the endpoint dropped, the backend kept:\n" + written)


def restore():
    # data/touch/restore.txt in a development build signed in to its platform, against a backend
    # whose platform login holds another player: the restore choice shows both companies, the
    # account's is chosen and confirmed, the backend binds the device to it, and the game
    # restarts as that player, with its gems.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    # The choice shows again under the closed confirmation only when a frame ends between the
    # confirmation's close and the restart.
    expect(popups_opened(out, ("screen_transition",), True) in (["player_restore", "restore_confirmation"],
                                                                 ["player_restore", "restore_confirmation", "player_restore"]),
           "the choice, its confirmation: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect("restore decided restore for platform-player-1" in noted, "the account's progress chosen: " + str(noted), r)
    expect(out.count("boot state GameSceneLoaded") == 2, "the choice restarts the game", r)
    gems = money_shown(out, "gems")
    expect(gems and gems[0] == 100 and gems[-1] == 250, "the account's gems after the restart: " + str(gems), r)


def language_switch():
    # data/touch/language.txt: German picked in the settings' language list and English again;
    # the script's own steps wait for the settings' texts in each language ("Spieler-ID", then
    # "Player ID"), so it plays to its end only when the shown texts followed the switch.
    with open(sys.argv[5]) as f:
        steps = f.read()
    expect("wait-for Spieler-ID" in steps and steps.count("wait-for Player ID") == 2,
           "the road waits for the texts of both languages")
    r, _ = play_road(sys.argv[5], 110)
    expect(r.returncode == 0 and "(touch script done)" in r.stdout, "the script plays to its end", r)
    opened = [l for l in r.stdout.splitlines() if l.startswith("Client: popup opened ")]
    expect([l.split(" ")[3] for l in opened] == ["settings"] * 3, "the settings opened three times: " + str(opened), r)


def company():
    # data/touch/company.txt: the headquarters' company view opens the profile, its name editor
    # (discarded) and its logo editor, whose random logo is saved: the backend keeps it.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    one_command(r, noted, "Player:ChangeHeadquartersLogo", '"Logo":"')
    expect(popups_opened(out, ("screen_transition",), True) == ["headquarters", "company_profile", "company_name",
                                                              "company_profile", "company_logo", "company_profile",
                                                              "headquarters"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect(not any(l.startswith("command Player:ChangeName") for l in noted), "the discarded name is not sent", r)
    thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
    expect(not thrown, "no exception: " + str(thrown), r)


def headquarters():
    # data/touch/headquarters.txt: the headquarters' home and fleet markers open the achievements
    # on their tabs, the city goal's first level is claimed; the backend counts it towards the
    # challenge, whose toast on the station leads to the challenges, where its 1000 company value
    # points are claimed; the company profile's button opens the company value, whose upgrade
    # raises the company level.
    r, noted = play_road(sys.argv[5], 280)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    steps = ['command EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_city_1"}',
             'server command EraGoal:UpdateProgress {"DefinitionId":"goal_challenge","Progress":1',
             'command EraGoal:CollectLevel {"EraGoalLevelDefinitionId":"goal_challenge_1"}',
             "command Company:LevelUp"]
    at = [next((i for i, l in enumerate(noted) if l.startswith(step)), -1) for step in steps]
    expect(all(i >= 0 for i in at) and at == sorted(at),
           "the achievement's claim, the challenge it counts for, its claim and the level-up, in order: "
           + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == [
        "headquarters", "achievements", "headquarters", "achievements", "headquarters", "challenges", "headquarters",
        "company_profile", "company_value", "company_profile", "headquarters"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect("gem 100," in status[0] and "gem 110," in status[-1] and "bonus_company_value_point 1000" in status[-1],
           "the city goal's 10 gems and the challenge's 1000 company value points: " + str(status[:1] + status[-1:]), r)


def account():
    # data/touch/account.txt: the settings' account button opens the account popup, its delete
    # button the account's deletion, each closed again; the back button on the station asks
    # whether to quit, and a second back stays in the game.
    r, _ = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, collapse=True) == ["settings", "nuvo_id", "settings", "account_deletion", "settings", "quit"],
           "the popups as the player saw them: " + str(popups_opened(out, collapse=True)), r)
    shown = [l for l in out.splitlines() if l.startswith("Show: popups ")]
    expect(shown[-1] == "Show: popups none" and "Client: stopping" in out and "(touch script done)" in out,
           "the quit popup's back leaves the game running: " + str(shown[-3:]), r)
    thrown = [l for l in (out + r.stderr).splitlines() if "Exception" in l and not lost_on_closed_connection(l)]
    expect(not thrown, "no exception: " + str(thrown), r)


def deletion_refused():
    # data/touch/deletion-refused.txt against a backend that refuses the account's deletion:
    # the deletion's questions closed by the confirmation, then the error message with the
    # backend's refusal in words, closed by its button; the game goes on without a restart.
    r, noted = play_road(sys.argv[5], 60)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect("refused Game:DeleteAccount with error 400" in noted, "the deletion reached the backend: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["settings", "account_deletion", "settings", "generic_info",
                                                              "settings"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect('Show: popups generic_info "An unexpected error occurred."' in out, "the error message headed in words", r)
    expect(out.count("boot state GameSceneLoaded") == 1, "no restart", r)


def update():
    # data/touch/update.txt against a backend that asks for a newer client (error 4): the update
    # popup opens over the game (its button goes to the store, which the stand-in only records).
    r, noted = play_road(sys.argv[5], 60)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(any(l.startswith("refused a command request with error 4") for l in noted), "the request refused: " + str(noted), r)
    expect("update" in popups_opened(out) and "server_error" not in popups_opened(out),
           "the update popup, no server error: " + str(popups_opened(out)), r)
    sent = [l for l in noted if l.startswith("command ")]
    expect(not sent, "no command got through: " + str(sent), r)


def server_error():
    # data/touch/server-error.txt against a backend that fails every command request (error 7):
    # the server error popup opens with the request's short id, and its button restarts the game.
    r, noted = play_road(sys.argv[5], 90)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition",), True)[:1] == ["server_error"],
           "the server error popup: " + str(popups_opened(out)), r)
    boots = out.count('loading scene "AppScene"')
    expect(boots >= 2 or out.count("Client: popup opened server_error") >= 2,
           "its button restarts the game, which fails again: " + str(boots), r)


def connection_lost():
    # data/touch/connection-lost.txt against a backend that falls silent 8 seconds after its
    # start, with a warning of 10 seconds: the unanswered requests raise the warning, the
    # connection-lost popup follows once its wait is over, and its button restarts the game.
    r, noted = play_road(sys.argv[5], 100)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect("silent" in noted, "the backend fell silent: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True)[:1] == ["connection_lost"],
           "the connection-lost popup: " + str(popups_opened(out)), r)
    after = out[out.find("Client: popup opened connection_lost"):]
    expect("boot state WaitingForInit" in after, "its button restarts the game", r)


def survey():
    # data/touch/survey.txt with the survey turned on: the market's survey card opens it, the
    # answers are sent and its 15 gems paid; the backend keeps the answer, so the client started
    # again offers no survey.
    r, noted = play_road(sys.argv[5], 80, restart_seconds=25)
    out = r.stdout
    one_command(r, noted, "Player:AnswerDemographicSurvey", '"Age":"25 - 34"', '"Gender":"Female"')
    expect(popups_opened(out, ("screen_transition",), True)[:3] == ["market", "demographic_survey", "market"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[-1] - gems[0] == 15, "the survey's 15 gems: " + str(gems), r)
    expect(money_shown(r.restart.stdout, "gems")[-1:] == gems[-1:], "started again, the gems kept", r.restart)


def rate_box():
    # data/touch/rate-box.txt against a backend that asks for a rating: the first heartbeat's
    # answer opens the rate box, and its positive answer's rate button sends the acceptance.
    r, noted = play_road(sys.argv[5], 80)
    out = r.stdout
    one_command(r, noted, "RateBox:Accept")
    expect(any(l.startswith("server command RateBox:Open") for l in noted), "the backend asked: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["rate_box"],
           "the rate box alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect(not any(l.startswith("command RateBox:Postpone") or l.startswith("command RateBox:Reject") for l in noted),
           "neither postponed nor rejected", r)


def performance_warning():
    # data/touch/performance-warning.txt on a device of 1024 MB (--low-memory) with the game's
    # threshold at 2048 MB: the warning opens by itself once the game has started and is
    # closed; it warns once a day, so the client started again on that device warns no more.
    r, noted = play_road(sys.argv[5], 90, restart_seconds=30)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition",), True) == ["performance_warning"],
           "the warning alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect('Client: popup opened performance_warning "Performance warning"' in out, "its title in words", r)
    expect("Client: popup closed performance_warning" in out, "closed by its button", r)
    again = r.restart.stdout
    expect(r.restart.returncode == 0 and "popup opened performance_warning" not in again,
           "started again the same day, no warning", r.restart)


CASES = {
    "invite": invite,
    "developer": developer,
    "developer-input": developer_input,
    "restore": restore,
    "language-switch": language_switch,
    "company": company,
    "headquarters": headquarters,
    "account": account,
    "deletion-refused": deletion_refused,
    "update": update,
    "server-error": server_error,
    "connection-lost": connection_lost,
    "survey": survey,
    "rate-box": rate_box,
    "performance-warning": performance_warning,
}
