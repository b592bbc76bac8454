// Writes and reads Timewalk save records with the runtime's own BinaryFormatter, so that the game's
// reader and writer can be checked against the real peer.
//
//   SaveTool write <values.txt> <gameInfo.dat>   build a GameData from a values file and serialize it
//   SaveTool read <gameInfo.dat> <values.txt>    deserialize a GameData and dump its values
//   SaveTool corpus <folder>                     write a set of varied save files (fuzzing seeds)
//
// Values file: one entry a line, fields separated by one space; texts are "x" followed by the hex
// digits of their UTF-8 bytes, volumes are the decimal bit pattern of the 32-bit float:
//   systemInfo <text> <int> | volume <text> <bits> | inventory <int> <int> | scenesUnlocked <int> |
//   checkPoints <text> | hintID <int>
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class GameManager
{
    [Serializable]
    public class GameData
    {
        public Dictionary<string, int> systemInfo;
        public Dictionary<string, float> volume;
        public Dictionary<int, int> inventory;
        public List<int> scenesUnlocked;
        public List<string> checkPoints;
        public int hintID;
    }
}

// A GameData as an older or another build of the class wrote it: written under the class's own
// name, with one member left out or written with another integer type.
[Serializable]
public class GameDataVariant : ISerializable
{
    readonly GameManager.GameData data;
    readonly string leftOut;
    readonly object hintAs;

    public GameDataVariant(GameManager.GameData data, string leftOut, object hintAs)
    {
        this.data = data;
        this.leftOut = leftOut;
        this.hintAs = hintAs;
    }

    public void GetObjectData(SerializationInfo info, StreamingContext context)
    {
        info.SetType(typeof(GameManager.GameData));
        var members = new Dictionary<string, object>();
        members["systemInfo"] = data.systemInfo;
        members["volume"] = data.volume;
        members["inventory"] = data.inventory;
        members["scenesUnlocked"] = data.scenesUnlocked;
        members["checkPoints"] = data.checkPoints;
        members["hintID"] = hintAs ?? data.hintID;
        foreach (var member in members)
            if (member.Key != leftOut)
                info.AddValue(member.Key, member.Value, member.Value.GetType());
    }
}

public static class SaveTool
{
    static string DecodeText(string field)
    {
        if (field.Length == 0 || field[0] != 'x' || field.Length % 2 != 1)
            throw new FormatException("bad text field '" + field + "'");
        var bytes = new byte[(field.Length - 1) / 2];
        for (int i = 0; i < bytes.Length; i++)
            bytes[i] = Convert.ToByte(field.Substring(1 + 2 * i, 2), 16);
        return new UTF8Encoding(false, true).GetString(bytes);
    }

    static string EncodeText(string text)
    {
        var sb = new StringBuilder("x");
        foreach (byte b in new UTF8Encoding(false, true).GetBytes(text))
            sb.Append(b.ToString("x2"));
        return sb.ToString();
    }

    static float BitsToFloat(string field)
    {
        return BitConverter.ToSingle(BitConverter.GetBytes(UInt32.Parse(field)), 0);
    }

    static string FloatToBits(float value)
    {
        return BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString();
    }

    static GameManager.GameData NewData()
    {
        var data = new GameManager.GameData();
        data.systemInfo = new Dictionary<string, int>();
        data.volume = new Dictionary<string, float>();
        data.inventory = new Dictionary<int, int>();
        data.scenesUnlocked = new List<int>();
        data.checkPoints = new List<string>();
        return data;
    }

    static GameManager.GameData ParseValues(string path)
    {
        var data = NewData();
        foreach (string line in File.ReadAllLines(path))
        {
            if (line.Length == 0)
                continue;
            string[] f = line.Split(' ');
            switch (f[0])
            {
                case "systemInfo": data.systemInfo.Add(DecodeText(f[1]), Int32.Parse(f[2])); break;
                case "volume": data.volume.Add(DecodeText(f[1]), BitsToFloat(f[2])); break;
                case "inventory": data.inventory.Add(Int32.Parse(f[1]), Int32.Parse(f[2])); break;
                case "scenesUnlocked": data.scenesUnlocked.Add(Int32.Parse(f[1])); break;
                case "checkPoints": data.checkPoints.Add(DecodeText(f[1])); break;
                case "hintID": data.hintID = Int32.Parse(f[1]); break;
                default: throw new FormatException("unknown entry '" + f[0] + "'");
            }
        }
        return data;
    }

    // A collection left out of an older record reads as null; the game takes it as empty.
    static void DumpValues(GameManager.GameData data, string path)
    {
        data.systemInfo = data.systemInfo ?? new Dictionary<string, int>();
        data.volume = data.volume ?? new Dictionary<string, float>();
        data.inventory = data.inventory ?? new Dictionary<int, int>();
        data.scenesUnlocked = data.scenesUnlocked ?? new List<int>();
        data.checkPoints = data.checkPoints ?? new List<string>();
        var lines = new List<string>();
        foreach (var p in data.systemInfo)
            lines.Add("systemInfo " + EncodeText(p.Key) + " " + p.Value);
        foreach (var p in data.volume)
            lines.Add("volume " + EncodeText(p.Key) + " " + FloatToBits(p.Value));
        foreach (var p in data.inventory)
            lines.Add("inventory " + p.Key + " " + p.Value);
        foreach (int scene in data.scenesUnlocked)
            lines.Add("scenesUnlocked " + scene);
        foreach (string name in data.checkPoints)
            lines.Add("checkPoints " + EncodeText(name));
        lines.Add("hintID " + data.hintID);
        File.WriteAllLines(path, lines.ToArray());
    }

    static void Write(object data, string path)
    {
        using (var stream = File.Create(path))
            new BinaryFormatter().Serialize(stream, data);
    }

    static GameManager.GameData Read(string path)
    {
        using (var stream = File.OpenRead(path))
        {
            object graph = new BinaryFormatter().Deserialize(stream);
            var data = graph as GameManager.GameData;
            if (data == null)
                throw new InvalidDataException("the file holds a " + graph.GetType().FullName);
            return data;
        }
    }

    static GameManager.GameData Typical()
    {
        var data = NewData();
        data.systemInfo.Add("sceneIndex", 7);
        data.systemInfo.Add("language", 1);
        data.volume.Add("bgmVol", 0.75f);
        data.volume.Add("sfxVol", 1f);
        data.inventory.Add(3, 0);
        data.inventory.Add(11, 2);
        foreach (int scene in new[] { 2, 3, 4, 5, 6, 7 })
            data.scenesUnlocked.Add(scene);
        foreach (string name in new[] { "SceneStarted", "LM_RadioFixed", "LM_KnifeTaken" })
            data.checkPoints.Add(name);
        data.hintID = 4;
        return data;
    }

    static void Corpus(string folder)
    {
        Directory.CreateDirectory(folder);
        Write(NewData(), Path.Combine(folder, "empty.dat"));
        Write(Typical(), Path.Combine(folder, "typical.dat"));

        var cleared = Typical();
        cleared.systemInfo.Clear();
        cleared.inventory.Clear();
        cleared.checkPoints.Clear();
        Write(cleared, Path.Combine(folder, "cleared.dat"));

        var shared = Typical();
        string name = "SceneStarted";
        shared.checkPoints.Add(name);
        shared.checkPoints.Add(name);
        shared.systemInfo.Add(name, 1);
        Write(shared, Path.Combine(folder, "shared_strings.dat"));

        var large = NewData();
        for (int i = 0; i < 40; i++)
        {
            large.systemInfo.Add("key" + i, i * 3);
            large.volume.Add("vol" + i, i / 40f);
            large.inventory.Add(i, i % 6);
            large.scenesUnlocked.Add(i);
            large.checkPoints.Add("checkpoint_" + i + "_\u65e5\u672c");
        }
        large.hintID = -1;
        Write(large, Path.Combine(folder, "large.dat"));

        var removed = Typical();
        removed.systemInfo.Remove("sceneIndex");
        removed.checkPoints.RemoveAt(0);
        removed.scenesUnlocked.RemoveAt(2);
        Write(removed, Path.Combine(folder, "removed.dat"));

        Write(new GameDataVariant(Typical(), "hintID", null), Path.Combine(folder, "older_without_hint.dat"));
        Write(new GameDataVariant(Typical(), "inventory", null), Path.Combine(folder, "older_without_inventory.dat"));
        Write(new GameDataVariant(Typical(), null, (long)4), Path.Combine(folder, "hint_as_int64.dat"));
        Write(new GameDataVariant(Typical(), null, (short)4), Path.Combine(folder, "hint_as_int16.dat"));
        Write(new GameDataVariant(Typical(), null, (byte)4), Path.Combine(folder, "hint_as_byte.dat"));
        Write(new GameDataVariant(Typical(), null, 5000000000L), Path.Combine(folder, "hint_beyond_int32.dat"));

        using (var stream = File.Create(Path.Combine(folder, "other_class.dat")))
            new BinaryFormatter().Serialize(stream, Typical().systemInfo);
    }

    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 3 && args[0] == "write")
                Write(ParseValues(args[1]), args[2]);
            else if (args.Length == 3 && args[0] == "read")
                DumpValues(Read(args[1]), args[2]);
            else if (args.Length == 2 && args[0] == "corpus")
                Corpus(args[1]);
            else
            {
                Console.Error.WriteLine("usage: SaveTool write VALUES DAT | read DAT VALUES | corpus FOLDER");
                return 2;
            }
            return 0;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("SaveTool: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
