-- The main road's coal job given a conversation of three rows, which its claim opens.
UPDATE job SET speech_group_id = 'speech_location_a_2' WHERE id = 'job_coal_1';
