// Writes reference save files with the platform's own BinaryFormatter and reads ours back.
//   mono Assembly-CSharp.exe goldens DIR     writes every reference file into DIR
//   mono Assembly-CSharp.exe check FILE...   prints what each file holds and writes the
//                                            graph back out as FILE.mono
// The assembly must be compiled as Assembly-CSharp: that library name is part of the files.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class UserData {
    public Dictionary<string, int[]> unlockedLevels = new Dictionary<string, int[]>();
    public Dictionary<string, int[]> starsLevels = new Dictionary<string, int[]>();

    // The game's own operations, so that the dictionaries' bookkeeping is what play leaves.
    public void UnlockLevel(string theme, int level) {
        if (!unlockedLevels.ContainsKey(theme)) unlockedLevels.Add(theme, new int[30]);
        unlockedLevels[theme][level] = 1;
    }

    public void SetStarsForLevel(string theme, int level, int stars) {
        if (!starsLevels.ContainsKey(theme)) starsLevels.Add(theme, new int[30]);
        if (stars > starsLevels[theme][level]) starsLevels[theme][level] = stars;
    }

    public void Complete(string theme, int level, int stars) {
        SetStarsForLevel(theme, level, stars);
        UnlockLevel(theme, level);
    }
}

[Serializable]
public class OtherData {
    public Dictionary<string, int[]> unlockedLevels = new Dictionary<string, int[]>();
    public Dictionary<string, int[]> starsLevels = new Dictionary<string, int[]>();
}

public static class UserDataTool {
    static void Write(string dir, string name, object graph) {
        using (var file = File.Create(Path.Combine(dir, name))) new BinaryFormatter().Serialize(file, graph);
    }

    static void Goldens(string dir) {
        Write(dir, "empty.dat", new UserData());

        var one = new UserData();
        int[] stars = {3, 2, 1, 3, 3};
        for (int i = 0; i < 5; i++) one.Complete("Classic", i, stars[i]);
        Write(dir, "one-theme.dat", one);

        var three = new UserData();
        for (int i = 0; i < 30; i++) three.Complete("Enemies", i, 1 + i % 3);
        for (int i = 0; i < 12; i++) three.Complete("Classic", i, 3 - i % 4);
        three.Complete("Traps", 0, 2);
        three.Complete("Classic", 3, 3);
        Write(dir, "three-themes.dat", three);

        var notRaised = new UserData();
        notRaised.SetStarsForLevel("Traps", 0, 0);
        Write(dir, "created-not-raised.dat", notRaised);

        var nulls = new UserData();
        nulls.unlockedLevels = null;
        nulls.starsLevels.Add("Classic", null);
        Write(dir, "null-fields.dat", nulls);

        var odd = new UserData();
        odd.unlockedLevels.Add("Classic", new int[] {1, 2, -1, 1, 0, 7, 1, 1, 1, 1, 1, 1});
        var longStars = new int[40];
        longStars[0] = 7;
        longStars[1] = -5;
        longStars[2] = 2;
        longStars[35] = 3;
        odd.starsLevels.Add("Traps", longStars);
        Write(dir, "out-of-range.dat", odd);

        var many = new UserData();
        for (int i = 0; i < 9; i++) many.Complete("Theme" + i, i, 1 + i % 3);
        many.unlockedLevels.Remove("Theme4");
        many.starsLevels["Theme2"] = new int[30];
        Write(dir, "many-keys.dat", many);

        var removed = new UserData();
        removed.Complete("Classic", 0, 3);
        removed.unlockedLevels.Remove("Classic");
        removed.starsLevels.Clear();
        Write(dir, "removed-all.dat", removed);

        var unicode = new UserData();
        unicode.Complete("Clássico ✓", 2, 2);
        Write(dir, "unicode-key.dat", unicode);

        var other = new OtherData();
        other.unlockedLevels.Add("Classic", new int[30]);
        Write(dir, "other-class.dat", other);
    }

    static void Describe(StringBuilder text, string field, Dictionary<string, int[]> levels) {
        if (levels == null) {
            text.Append(field).Append(" null\n");
            return;
        }
        text.Append(field).Append(' ').Append(levels.Count).Append('\n');
        foreach (var pair in levels) {
            text.Append("  ").Append(pair.Key);
            if (pair.Value == null) text.Append(" null");
            else foreach (int value in pair.Value) text.Append(' ').Append(value);
            text.Append('\n');
        }
    }

    static void Check(string path) {
        var text = new StringBuilder("file ").Append(Path.GetFileName(path)).Append('\n');
        try {
            object graph;
            using (var file = File.OpenRead(path)) graph = new BinaryFormatter().Deserialize(file);
            var data = graph as UserData;
            if (data == null) {
                text.Append("error type ").Append(graph == null ? "null" : graph.GetType().FullName).Append('\n');
            } else {
                Describe(text, "unlockedLevels", data.unlockedLevels);
                Describe(text, "starsLevels", data.starsLevels);
                Write(Path.GetDirectoryName(Path.GetFullPath(path)), Path.GetFileName(path) + ".mono", data);
            }
        } catch (Exception error) {
            text.Append("error ").Append(error.GetType().Name).Append(": ").Append(error.Message).Append('\n');
        }
        Console.Out.Write(text.ToString());
    }

    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "goldens") {
            Goldens(args[1]);
            return 0;
        }
        if (args.Length >= 2 && args[0] == "check") {
            for (int i = 1; i < args.Length; i++) Check(args[i]);
            return 0;
        }
        Console.Error.WriteLine("usage: goldens DIR | check FILE...");
        return 2;
    }
}
