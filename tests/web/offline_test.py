"""The site as an installed, offline game: Chromium finds nothing that keeps it from being
installed; after one visit the game starts with the network off; a new build deployed over the old
one is taken whole (the next visit opens its page, script, module and data pack, none of the old
build's files) and the old build's files leave the cache. Served from a folder whose build the test
swaps, as a deploy would."""
import os
import shutil
import subprocess
import sys
import time

from devtools import DevTools
from game_tab import ROOT, WAIT, fail, open_tab, serve, start_browser

KEPT = "navigator.serviceWorker.controller !== null"
PAGE_BUILD = "document.querySelector('script[data-build]').dataset.build"
WORKER_BUILD = """new Promise(resolve => {
  navigator.serviceWorker.addEventListener('message', e => resolve(e.data.velmoraBuild), {once: true});
  navigator.serviceWorker.controller.postMessage('velmora-build');
})"""
UPDATE = "navigator.serviceWorker.getRegistration().then(r => r && r.update()).then(() => true, e => String(e))"
WORKERS = """navigator.serviceWorker.getRegistration().then(r => r ? ['installing', 'waiting', 'active']
  .map(k => k + ': ' + (r[k] ? r[k].state : 'none')).join(', ') : 'no registration')"""
LOADED = "performance.getEntriesByType('resource').map(e => e.name.split('/').pop())"


def second_build(build, scratch):
    """The same module and pack with a changed page, assembled as make web does: a new build."""
    web = os.path.join(scratch, "web-2")
    shutil.copytree(os.path.join(ROOT, "web"), web)
    with open(os.path.join(web, "page.js"), "a", encoding="utf-8") as f:
        f.write("console.log('velmora page: the second build');\n")
    site = os.path.join(scratch, "site-2")
    subprocess.run(["/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable,
                    os.path.join(ROOT, "scripts", "assemble-site"), build, web, site], check=True, stdout=subprocess.DEVNULL)
    return site


def deploy(live, site):
    """Points the served folder at `site` in one step, as a deploy swaps a link."""
    link = live + ".new"
    os.symlink(site, link)
    os.replace(link, live)


def site_build(site):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        text = f.read()
    return text.split('data-build="')[1].split('"')[0]


def started(game, address):
    """Navigates and waits for the start screen; seconds from the navigation to its first frame."""
    game.seen = game.line_count()  # the lines of this page alone
    begun = time.monotonic()
    game.call("Page.navigate", url=address)
    game.wait_for(r"scene start presented$")
    return time.monotonic() - begun


def installable_and_offline(game, address):
    started(game, address)
    game.wait_until(KEPT)
    errors = game.call("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        fail(f"Chromium would not install the game: {errors}")
    warm = started(game, address)
    game.call("Network.enable")
    game.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    game.call("Page.reload")
    game.wait_for(r"scene start$")
    game.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    return warm


def new_build_taken_whole(game, address, live, old, new):
    deploy(live, new)
    started(game, address)  # the worker still opens the build it keeps, and meets the new one
    if game.evaluate(PAGE_BUILD) != site_build(old):
        fail("the first visit after a deploy did not open the build the worker keeps")
    deadline = time.monotonic() + WAIT
    nudged = time.monotonic()
    while game.evaluate(WORKER_BUILD) != site_build(new):
        if time.monotonic() > deadline:
            fail(f"the service worker did not take build {site_build(new)} in {WAIT} s: {game.evaluate(WORKERS)}")
        # A browser looks for a new worker again on later visits and events; one whose install
        # met a dropped request would otherwise wait for the next visit.
        if time.monotonic() - nudged > WAIT / 2:
            game.evaluate(UPDATE)
            nudged = time.monotonic()
        game.evaluate("new Promise(r => setTimeout(r, 100))")
    game.call("Page.navigate", url="about:blank")
    mark = game.line_count()
    started(game, address)
    if "velmora page: the second build" not in game.lines[mark:]:
        fail("the new build's page script did not run")
    loaded = set(game.evaluate(LOADED))
    old_only = set(os.listdir(old)) - set(os.listdir(new))
    if game.evaluate(PAGE_BUILD) != site_build(new) or loaded & old_only:
        fail(f"the new build's page came with the old build's files: {sorted(loaded & old_only)}")
    caches = game.evaluate("caches.keys()")
    if caches != ["velmora-" + site_build(new)]:
        fail(f"the caches after the new build took over: {caches}")


def run_offline(build, site, scratch):
    """Returns the warm navigation's seconds to the start screen (from the service worker's copy)."""
    live = os.path.join(scratch, "live")
    os.symlink(site, live)
    server, address = serve(live)
    browser, ws = start_browser(os.path.join(scratch, "offline"))
    try:
        game = open_tab(DevTools(ws))
        warm = installable_and_offline(game, address)
        new_build_taken_whole(game, address, live, site, second_build(build, scratch))
        return warm
    finally:
        browser.terminate()
        server.terminate()
        browser.wait(10)
        server.wait(10)
