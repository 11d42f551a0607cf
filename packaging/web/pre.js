// Runs inside the game's module before main: the languages the browser asks for, and the
// save folder.
Module['preRun'] = Module['preRun'] || [];
// The browser's languages, in the order its user put them, stand where the desktop reads
// LANGUAGE: the game speaks the first of them it knows (en-GB is asked for as en_GB).
Module['preRun'].push(function () {
  var languages = [];
  if (typeof navigator === 'object') {
    languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  }
  var list = [];
  for (var i = 0; i < languages.length; i++) {
    if (languages[i]) list.push(String(languages[i]).replace(/-/g, '_'));
  }
  if (list.length) ENV['LANGUAGE'] = list.join(':');
});
// The save folder, /save, lives in the browser's IndexedDB for this page: read in before the
// game starts, and written through after every save (AtomicFile asks for it). Writing is
// asynchronous: a save made while one is being written is written by a second pass once the
// first has settled.
Module['preRun'].push(function () {
  var storage = {
    syncing: false,
    again: false,
    syncs: 0,
    failures: 0,
    // True once everything saved so far is in the browser's storage.
    settled: function () { return !storage.syncing && !storage.again; },
    sync: function () {
      if (storage.syncing) {
        storage.again = true;
        return;
      }
      storage.syncing = true;
      FS.syncfs(false, function (error) {
        storage.syncing = false;
        if (error) {
          // A full or refused storage: the game goes on with what it has in memory.
          storage.failures++;
          console.error('Progress could not be kept in the browser storage: ' + error);
        } else {
          storage.syncs++;
        }
        if (storage.again) {
          storage.again = false;
          storage.sync();
        }
      });
    },
  };
  Module['snoutStorage'] = storage;
  FS.mkdir('/save');
  try {
    FS.mount(IDBFS, {}, '/save');
  } catch (error) {
    console.error('No browser storage: progress lasts only while the page is open (' + error + ')');
    return;
  }
  addRunDependency('snout-save');
  FS.syncfs(true, function (error) {
    if (error) console.error('Saved progress could not be read from the browser storage: ' + error);
    removeRunDependency('snout-save');
  });
});
