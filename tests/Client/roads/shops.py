"""The roads that spend and earn: the market, the shops, the offers and the gifts."""
import os
import sys

from roads.runner import expect, play_road, money_shown, popups_opened, one_command, touch_folder


def message_box():
    # data/touch/message-box.txt with 20 coins and the daily market's coin offer, against a
    # backend whose coin charge fails with status 3: the purchase is sent once, the backend's
    # failed transaction opens the message box with the error and its status in words, its OK
    # button closes it over the market, and neither the coins nor the money changed.
    r, noted = play_road(sys.argv[5], 80)
    out = r.stdout
    one_command(r, noted, "Market:Offer:Purchase", '"MarketReference":"market_ref_daily"', '"Slot":2')
    answered = [l.split(" {")[0] for l in noted if l.startswith("server command BonusCoins:")]
    expect(answered == ["server command BonusCoins:Transaction:Create", "server command BonusCoins:Transaction:Update",
                        "server command BonusCoins:PendingStatus:Update"],
           "the failed charge's transaction: " + str(noted), r)
    expect(popups_opened(out, ("screen_transition",), True) == ["market", "message_box", "market"],
           "the market, the message over it, the market: " + str(popups_opened(out)), r)
    expect('Show: popups message_box "An unexpected error occurred. (3)"' in out, "the error and its status in words", r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect(status and all("nuvo_coin 20" in l for l in status), "the coins kept: " + str(status[-1:]), r)
    expect(set(money_shown(out)) == {5000}, "the money kept: " + str(money_shown(out)), r)


def market():
    # data/touch/market.txt: the HUD's market button, the gems tab, the daily offer of 3 gems
    # for 100 money bought; the backend books it in the player's state, so a restarted client
    # starts with what was bought.
    r, noted = play_road(sys.argv[5], 110, restart_seconds=40)
    out = r.stdout
    one_command(r, noted, "Market:Offer:Purchase", '"MarketReference":"market_ref_daily"', '"Slot":1')
    expect(popups_opened(out) == ["market"], "the market, and only it: " + str(popups_opened(out)), r)
    money, gems = money_shown(out), money_shown(out, "gems")
    expect(money and money[0] == 5000 and money[-1] == 4900, "the price paid in money: " + str(money), r)
    expect(gems and gems[0] == 100 and gems[-1] == 103, "the 3 gems in the stock: " + str(gems), r)
    again = r.restart
    expect(again.returncode == 0, "the restarted client runs", again)
    expect(set(money_shown(again.stdout)) == {4900} and set(money_shown(again.stdout, "gems")) == {103},
           "the restarted client starts with the purchase: " + str(money_shown(again.stdout)), again)


def special_offer():
    # data/touch/special-offer.txt with the offer 101 running and the client's store in its test
    # mode: the page's purchase is declined once by the backend's purchase server, tried again
    # and taken; the backend's "Payment:Verify" brings the claim, whose "Payment:Claim" books the
    # pack's 10 gems and is answered with "Payment:Consume".
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    reference = "v1|offer_special|101|502|1"
    steps = ["declined purchase com.example.gems_small", "payment test-transaction-1 " + reference,
             'command Payment:Claim {"TransactionId":"test-transaction-1"}',
             'server command Payment:Consume {"OfferReference":"' + reference + '"}']
    at = [next((i for i, l in enumerate(noted) if l == step), -1) for step in steps]
    expect(all(i >= 0 for i in at) and at == sorted(at),
           "the declined charge, the payment taken, its claim and consume, in order: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, ("special_offers",), True) == ["payment_failed", "claim"],
           "the failed payment, then the claim, over the offer: " + str(popups_opened(out)), r)
    expect(popups_opened(out)[0] == "special_offers", "the offer's page first: " + str(popups_opened(out)), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[0] == 100 and gems[-1] == 110, "the pack's 10 gems in the stock: " + str(gems), r)


def vehicle_shop():
    # data/touch/vehicle-shop.txt: the vehicle shop's diesel of the 1930 era bought for 50 gems;
    # the backend books the price and the purchase count, so the bought-out card leaves the
    # shop and the restarted client starts with the gems paid.
    r, noted = play_road(sys.argv[5], 110, restart_seconds=40)
    out = r.stdout
    one_command(r, noted, "RegularContentOffer:Purchase", '"RegularContentOfferDefinitionId":"offer_loco_diesel"')
    expect(popups_opened(out, collapse=True) == ["regular_offer_shop"], "the vehicle shop, and only it: " + str(popups_opened(out)), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[0] == 100 and gems[-1] == 50, "the diesel's 50 gems paid: " + str(gems), r)
    again = r.restart
    expect(again.returncode == 0 and set(money_shown(again.stdout, "gems")) == {50},
           "the restarted client starts with the purchase: " + str(money_shown(again.stdout, "gems")), again)


def wagon_shop():
    # data/touch/wagon-shop.txt: the vehicle shop's hopper card opens its buy detail, whose plus
    # button chooses two wagons; the card's price button buys both (one purchase each, 200 money
    # each) and closes the detail. The backend books the wagons: the client started again with
    # data/touch/wagon-depot.txt finds them in the wagon depot, the money still paid.
    r, noted = play_road(sys.argv[5], 110, restart_seconds=60,
                         restart_args=("--touch", os.path.join(touch_folder, "wagon-depot.txt")))
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    bought = [l for l in noted if l.startswith("command RegularContentOffer:Purchase")]
    expect(bought == ['command RegularContentOffer:Purchase {"RegularContentOfferDefinitionId":"offer_hopper"}'] * 2,
           "two hoppers bought: " + str(noted), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)
    expect(popups_opened(out, collapse=True) == ["regular_offer_shop", "wagon_shop_buy_detail", "regular_offer_shop"],
           "the shop, the buy detail over it, the shop: " + str(popups_opened(out, collapse=True)), r)
    money = money_shown(out)
    expect(money and money[0] == 5000 and money[-1] == 4600, "the two wagons' 400 money paid: " + str(money), r)
    again = r.restart
    expect(again.returncode == 0 and "(touch script done)" in again.stdout,
           "the restarted client's wagon depot lists the hoppers", again)
    expect(money_shown(again.stdout)[:1] == [4600], "the money paid after the restart: " + str(money_shown(again.stdout)), again)


def pass_offers():
    # data/touch/pass-offers.txt: the era pass from the HUD's era pass panel offers its premium
    # pass; the event pass from the event panel offers its premium and its super-premium pass,
    # each offer shown over its pass.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    shown = [l.removeprefix("Show: popups ") for l in out.splitlines() if l.startswith("Show: popups ")]
    for offer, title, over in [("era_pass_offer", "Premium era pass", "era_pass"), ("event_pass_offer", "Event pass", "event_pass"),
                               ("event_pass_super_premium_pass_offer", "Super premium pass", "event_pass")]:
        expect(any(l.startswith(offer + ' "' + title + '"; ' + over + ' ') for l in shown),
               offer + " over " + over + ": " + str(shown), r)
    expect(popups_opened(out, ("screen_transition",), True) == [
        "era_pass", "era_pass_offer", "era_pass", "event_pass", "event_pass_offer", "event_pass",
        "event_pass_super_premium_pass_offer", "event_pass"],
           "the popups as the player saw them: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


def endless_chest():
    # data/touch/endless-chest.txt: the event pass's endless chest collected opens its claim,
    # whose claim sends the first end milestone's claim and puts the chest in the warehouse.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    one_command(r, noted, "EventPass:ClaimMilestoneRewards", '"DefinitionId":"s2_end_400"', '"EventPassId":"pass_spring_2"')
    expect(popups_opened(out, ("screen_transition",), True) == ["event_pass", "event_endless_chest_claim", "event_pass"],
           "the pass, the chest's claim over it, the pass: " + str(popups_opened(out, ("screen_transition",), True)), r)
    status = [l for l in out.splitlines() if "warehouse: " in l]
    expect(status and "event_endless_chest" not in status[0] and "event_endless_chest 1" in status[-1],
           "the chest in the warehouse: " + str(status[:1] + status[-1:]), r)


def piggy_banks():
    # data/touch/piggy-banks.txt with the tutorial's shop tour enabled: the tour opens the piggy
    # banks as the game starts, and the full bank once they are closed.
    r, noted = play_road(sys.argv[5], 110)
    out = r.stdout
    expect(r.returncode == 0 and "(touch script done)" in out, "the script plays to its end", r)
    expect(popups_opened(out, ("screen_transition",), True) == ["piggy_banks", "full_bank"],
           "the piggy banks, then the full bank: " + str(popups_opened(out, ("screen_transition",), True)), r)
    expect(not any(l.startswith("refused") for l in noted), "nothing refused: " + str(noted), r)


def gift():
    # data/touch/gift.txt with a gift of 10 gems waiting: it opens by itself on the station, its
    # claim sends its reference and version and adds the gems; the backend books the claim, so
    # the client started again is offered no gift.
    r, noted = play_road(sys.argv[5], 60, restart_seconds=25)
    out = r.stdout
    one_command(r, noted, "Gift:Claim", '"Reference":"gift_ref_1"', '"Version":2')
    expect(popups_opened(out, ("screen_transition",), True) == ["gift"],
           "the gift, alone: " + str(popups_opened(out, ("screen_transition",), True)), r)
    gems = money_shown(out, "gems")
    expect(gems and gems[-1] - gems[0] == 10, "the gift's 10 gems in the stock: " + str(gems), r)
    again = r.restart.stdout
    expect("Client: popup opened gift" not in again and money_shown(again, "gems")[-1:] == gems[-1:],
           "started again, no gift and the gems kept: " + str(money_shown(again, "gems")), r.restart)


CASES = {
    "message-box": message_box,
    "market": market,
    "special-offer": special_offer,
    "vehicle-shop": vehicle_shop,
    "wagon-shop": wagon_shop,
    "pass-offers": pass_offers,
    "endless-chest": endless_chest,
    "piggy-banks": piggy_banks,
    "gift": gift,
}
